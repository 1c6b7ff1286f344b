<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>اختر أحد الإعدادات التالية</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>أو انقر نقرًا مزدوجًا لبدء التشغيل فورًا</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>العد التنازلي لبدء التشغيل</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>الوقت المتبقي:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>إيقاف &amp;مؤقت</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>م&amp;تابعة</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>لا يوجد تطبيق مقترن بـ %1.
تعذّر تشغيل البرنامج!</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>حدث الخطأ %1 أثناء محاولة 
تشغيل التطبيق %2

إذا استمرت المشكلة فاتصل بـ Kestrane Software</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>المدخل "%1" في الإعداد "%2" ليس بالصيغة التسمية,"البرنامج المعاملات".
تعذّر تشغيل البرنامج!</translation>
    </message>
</context>
</TS>
