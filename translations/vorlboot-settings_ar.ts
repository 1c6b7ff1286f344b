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
    <message>
        <source>"%1" cannot be read: the chooser passes it over.</source>
        <translation>تعذّرت قراءة «%1»: يتجاوزه المنتقي.</translation>
    </message>
    <message>
        <source>"%1" is no option: the chooser passes it over.</source>
        <translation>«%1» ليس خيارًا: يتجاوزه المنتقي.</translation>
    </message>
    <message>
        <source>"%1" is out of range: the chooser passes it over.</source>
        <translation>«%1» خارج النطاق: يتجاوزه المنتقي.</translation>
    </message>
    <message>
        <source>&amp;Application:</source>
        <translation>الت&amp;طبيق:</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>ت&amp;حرير…</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>الم&amp;فتاح:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>التس&amp;مية:</translation>
    </message>
    <message>
        <source>&amp;Options and conditions:</source>
        <translation>الخ&amp;يارات والشروط:</translation>
    </message>
    <message>
        <source>&amp;Program and parameters:</source>
        <translation>البر&amp;نامج والمعاملات:</translation>
    </message>
    <message>
        <source>&amp;Type a command…</source>
        <translation>اك&amp;تب أمرًا…</translation>
    </message>
    <message>
        <source>Add a program</source>
        <translation>إضافة برنامج</translation>
    </message>
    <message>
        <source>Add an app&amp;lication…</source>
        <translation>إضافة ت&amp;طبيق…</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <source>An entry is one line.</source>
        <translation>المُدخل سطر واحد.</translation>
    </message>
    <message>
        <source>Edit the program</source>
        <translation>تحرير البرنامج</translation>
    </message>
    <message>
        <source>It is longer than 255 bytes: the chooser reads only the first 255.</source>
        <translation>أطول من 255 بايت: يقرأ المنتقي أول 255 فقط.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>البرامج</translation>
    </message>
    <message>
        <source>Programs of the configuration, in start order (Alt+Up and Alt+Down move one):</source>
        <translation>برامج الإعداد بترتيب البدء (Alt+أعلى وAlt+أسفل ينقلان واحدًا):</translation>
    </message>
    <message>
        <source>Remove t&amp;his program</source>
        <translation>إزالة &amp;هذا البرنامج</translation>
    </message>
    <message>
        <source>The chooser starts this entry as written.</source>
        <translation>يبدأ المنتقي هذا المُدخل كما هو مكتوب.</translation>
    </message>
    <message>
        <source>The key is a name without '=', not SwapMouse.</source>
        <translation>المفتاح اسم بلا «=»، وليس SwapMouse.</translation>
    </message>
    <message>
        <source>The label may not hold a comma.</source>
        <translation>لا يجوز أن تحتوي التسمية على فاصلة.</translation>
    </message>
    <message>
        <source>There is no program to start.</source>
        <translation>لا يوجد برنامج لبدئه.</translation>
    </message>
    <message>
        <source>for example: after=network delay=5 minimized optional desktop=GNOME</source>
        <translation>مثلًا: after=network delay=5 minimized optional desktop=GNOME</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>التحذيرات</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>الخطة</translation>
    </message>
    <message>
        <source>Warnings of vorlchec&amp;k</source>
        <translation>تحذيرات vorlchec&amp;k</translation>
    </message>
    <message>
        <source>Plan of a dou&amp;ble click on the selected configuration</source>
        <translation>خطة النقر المزدوج على الإعداد المحدد (&amp;b)</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>لا توجد تحذيرات.</translation>
    </message>
    <message>
        <source>"%1" was not started then.</source>
        <translation>لم يُبدأ «%1» حينها.</translation>
    </message>
    <message>
        <source>%1: did not run</source>
        <translation>%1: لم يعمل</translation>
    </message>
    <message>
        <source>%1: not of the form Label,"Program Parameters"</source>
        <translation>%1: ليس على الشكل Label,"Program Parameters"</translation>
    </message>
    <message>
        <source>%1: passed over, being optional and its program not there (result %2, %3)</source>
        <translation>%1: تم تجاوزه، لأنه اختياري وبرنامجه غير موجود (النتيجة %2، %3)</translation>
    </message>
    <message>
        <source>%1: passed over, its value being NONE</source>
        <translation>%1: تم تجاوزه، لأن قيمته NONE</translation>
    </message>
    <message>
        <source>%1: passed over, since %2 does not hold</source>
        <translation>%1: تم تجاوزه، لأن %2 لا يتحقق</translation>
    </message>
    <message>
        <source>%1: refused with result %2 (%3); the box said: %4</source>
        <translation>%1: رُفض بالنتيجة %2 (%3)؛ قال المربع: %4</translation>
    </message>
    <message>
        <source>%1: started at %2, by the desktop</source>
        <translation>%1: بدأه سطح المكتب في %2</translation>
    </message>
    <message>
        <source>%1: started at %2, pid %3</source>
        <translation>%1: بدأ في %2، المعرّف %3</translation>
    </message>
    <message>
        <source>Last start</source>
        <translation>آخر بدء</translation>
    </message>
    <message>
        <source>Last start: %1, of "%2"</source>
        <translation>آخر بدء: %1، لـ«%2»</translation>
    </message>
    <message>
        <source>No start has been kept yet.</source>
        <translation>لم يُحفظ أي بدء بعد.</translation>
    </message>
    <message>
        <source>did not wait for %1: %2</source>
        <translation>لم ينتظر %1: %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2</source>
        <translation>انتظر %2 مدة %1 م.ث</translation>
    </message>
    <message>
        <source>waited %1 ms for %2, which did not come</source>
        <translation>انتظر %2 مدة %1 م.ث ولم يأتِ</translation>
    </message>
    <message>
        <source>waited its delay of %1 ms</source>
        <translation>انتظر مهلته البالغة %1 م.ث</translation>
    </message>
    <message>
        <source>&amp;Turn them off in the session's autostart, for this user</source>
        <translation>أو&amp;قفها في التشغيل التلقائي للجلسة لهذا المستخدم</translation>
    </message>
    <message>
        <source>Add from autostart</source>
        <translation>إضافة من التشغيل التلقائي</translation>
    </message>
    <message>
        <source>Add from autostart…</source>
        <translation>إضافة من التشغيل التلقائي…</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>أُضيف: %1.</translation>
    </message>
    <message>
        <source>Autostart programs</source>
        <translation>برامج التشغيل التلقائي</translation>
    </message>
    <message>
        <source>Not turned off: %1.</source>
        <translation>لم يُوقف: %1.</translation>
    </message>
    <message>
        <source>The session starts no autostart programs.</source>
        <translation>لا تبدأ الجلسة أي برامج تلقائيًا.</translation>
    </message>
    <message>
        <source>The session's autostart &amp;programs to add:</source>
        <translation>&amp;برامج التشغيل التلقائي للجلسة المراد إضافتها:</translation>
    </message>
    <message>
        <source>Turn them off in the session's autostart</source>
        <translation>إيقافها في التشغيل التلقائي للجلسة</translation>
    </message>
    <message>
        <source>Turned off in the session's autostart: %1.</source>
        <translation>أُوقف في التشغيل التلقائي للجلسة: %1.</translation>
    </message>
</context>
</TS>
