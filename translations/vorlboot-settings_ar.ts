<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>vorlboot-settings</name>
    <message>
        <source> s</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>إ&amp;ضافة…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;Remember the last choice</source>
        <translation>ت&amp;ذكّر الاختيار الأخير</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>A configuration's name is one line of at most 255 bytes, not empty.</source>
        <translation>اسم الإعداد سطر واحد غير فارغ لا يتجاوز 255 بايت.</translation>
    </message>
    <message>
        <source>Add a configuration</source>
        <translation>إضافة إعداد</translation>
    </message>
    <message>
        <source>Co&amp;mmon:</source>
        <translation>م&amp;شترك:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>مشترك</translation>
    </message>
    <message>
        <source>Confi&amp;gurations, in the order the chooser lists them:</source>
        <translation>الإ&amp;عدادات، بترتيب المنتقي:</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Count&amp;down:</source>
        <translation>الع&amp;دّ التنازلي:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>العدّ التنازلي</translation>
    </message>
    <message>
        <source>De&amp;fault:</source>
        <translation>الا&amp;فتراضي:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>نقل لأ&amp;على</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>نقل لأ&amp;سفل</translation>
    </message>
    <message>
        <source>Name of the configuration:</source>
        <translation>اسم الإعداد:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>ملف التعريف: %1</translation>
    </message>
    <message>
        <source>Profile: %1, from %2 until it is saved</source>
        <translation>ملف التعريف: %1، من %2 إلى أن يُحفظ</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>إعادة ت&amp;سمية…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>إ&amp;زالة</translation>
    </message>
    <message>
        <source>Remove "%1" and the programs it starts?</source>
        <translation>هل تريد إزالة «%1» والبرامج التي يبدؤها؟</translation>
    </message>
    <message>
        <source>Remove the configuration</source>
        <translation>إزالة الإعداد</translation>
    </message>
    <message>
        <source>Rename the configuration</source>
        <translation>إعادة تسمية الإعداد</translation>
    </message>
    <message>
        <source>Save the changes to the profile?</source>
        <translation>هل تريد حفظ التغييرات على ملف التعريف؟</translation>
    </message>
    <message>
        <source>Show the &amp;Pause button</source>
        <translation>إظهار زر الإي&amp;قاف المؤقت</translation>
    </message>
    <message>
        <source>Start programs m&amp;inimised</source>
        <translation>بدء البرامج م&amp;صغّرة</translation>
    </message>
    <message>
        <source>Swap the m&amp;ouse buttons</source>
        <translation>تبديل أ&amp;زرار الفأرة</translation>
    </message>
    <message>
        <source>The profile is left as it is: %1.</source>
        <translation>تُرك ملف التعريف كما هو: %1.</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>لم يُحفظ ملف التعريف: %1</translation>
    </message>
    <message>
        <source>Vorl Boot Settings</source>
        <translation>إعدادات Vorl Boot</translation>
    </message>
    <message>
        <source>ShowPause</source>
        <translation>إظهار زر الإيقاف المؤقت</translation>
    </message>
    <message>
        <source>StartMinimized</source>
        <translation>البدء مصغّرًا</translation>
    </message>
    <message>
        <source>RememberLast</source>
        <translation>تذكّر الاختيار الأخير</translation>
    </message>
    <message>
        <source>SwapMouse</source>
        <translation>تبديل أزرار الفأرة</translation>
    </message>
</context>
</TS>
