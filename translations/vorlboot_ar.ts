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
        <translation>اختر إحدى التهيئات التالية</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>أو انقر نقرًا مزدوجًا لبدء التشغيل فورًا</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>التهيئات</translation>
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
        <translation>المدخل "%1" في التهيئة "%2" ليس بالصيغة التسمية,"البرنامج المعاملات".
تعذّر تشغيل البرنامج!</translation>
    </message>
    <message>
        <source>Range check error.</source>
        <translation>خطأ في التحقق من النطاق.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>usage: vorlboot
Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then
$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0
it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)
and vorlcheck(1).
</source>
        <translation>الاستخدام: vorlboot
يعرض تهيئات ملف التعريف VORL.INI ‏($XDG_CONFIG_HOME ثم $XDG_CONFIG_DIRS)،
ويعدّ تنازليًا ثم يبدأ التهيئة المحددة؛ ومع Countdown=0 يبدؤها فورًا. وتُتجاهل
الوسائط الأخرى. انظر vorlboot(1) و VORL.INI(5) و vorlcheck(1).
</translation>
    </message>
</context>
<context>
    <name>vorlcheck</name>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>يشغّل %1</translation>
    </message>
    <message>
        <source>desktop entry %1</source>
        <translation>مدخل سطح مكتب %1</translation>
    </message>
    <message>
        <source>document %1, opened with %2 (%3)</source>
        <translation>المستند %1، يُفتح بـ %2 (%3)</translation>
    </message>
    <message>
        <source>URI, opened with %1 (%2)</source>
        <translation>عنوان URI، يُفتح بـ %1 (%2)</translation>
    </message>
    <message>
        <source>arguments:%1</source>
        <translation>الوسائط:%1</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>بلا وسائط</translation>
    </message>
    <message>
        <source>with:%1</source>
        <translation>مع:%1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>بلا ملفات</translation>
    </message>
    <message>
        <source>after=window, but no program starts just before it here: nothing to wait for</source>
        <translation>after=window، لكن لا يبدأ هنا أي برنامج قبله مباشرة: لا شيء يُنتظر</translation>
    </message>
    <message>
        <source>after=window, but the window of the program before it cannot be watched here: nothing to wait for</source>
        <translation>after=window، لكن لا يمكن مراقبة نافذة البرنامج الذي قبله هنا: لا شيء يُنتظر</translation>
    </message>
    <message>
        <source>waits for a system tray (at most %1 s, then starts anyway)</source>
        <translation>ينتظر علبة النظام (%1 ث على الأكثر، ثم يبدأ على أي حال)</translation>
    </message>
    <message>
        <source>waits for the network (at most %1 s, then starts anyway)</source>
        <translation>ينتظر الشبكة (%1 ث على الأكثر، ثم يبدأ على أي حال)</translation>
    </message>
    <message>
        <source>waits for the first window of the program before it (at most %1 s, then starts anyway)</source>
        <translation>ينتظر أول نافذة للبرنامج الذي قبله (%1 ث على الأكثر، ثم يبدأ على أي حال)</translation>
    </message>
    <message>
        <source>waits %1 s</source>
        <translation>ينتظر %1 ث</translation>
    </message>
    <message>
        <source>then %1 s</source>
        <translation>ثم %1 ث</translation>
    </message>
    <message>
        <source>minimized</source>
        <translation>مصغّر (minimized)</translation>
    </message>
    <message>
        <source>normal (not minimized)</source>
        <translation>عادي (غير مصغّر)</translation>
    </message>
    <message>
        <source>on workspace %1 (%2)</source>
        <translation>على مساحة العمل %1 (%2)</translation>
    </message>
    <message>
        <source>optional: a missing program is passed over without a box</source>
        <translation>اختياري: يُتخطّى البرنامج المفقود دون مربع رسالة</translation>
    </message>
    <message>
        <source>(a comment stands on a line of its own, starting with ';': after a value it is part of the value)</source>
        <translation>(التعليق يكون في سطر خاص به ويبدأ بـ ';': إن جاء بعد قيمة صار جزءًا منها)</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is unset</source>
        <translation>المتغير XDG_CURRENT_DESKTOP غير مضبوط</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is %1</source>
        <translation>قيمة XDG_CURRENT_DESKTOP هي %1</translation>
    </message>
    <message>
        <source>the kind of session cannot be told</source>
        <translation>لا يمكن معرفة نوع الجلسة</translation>
    </message>
    <message>
        <source>the session is %1</source>
        <translation>الجلسة هي %1</translation>
    </message>
    <message>
        <source>this machine is %1</source>
        <translation>هذا الجهاز هو %1</translation>
    </message>
    <message>
        <source>the hour now is %1</source>
        <translation>الساعة الآن %1</translation>
    </message>
    <message>
        <source>on mains power</source>
        <translation>على التيار الكهربائي</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>على البطارية</translation>
    </message>
    <message>
        <source>%1 holds (%2)</source>
        <translation>%1 متحقق (%2)</translation>
    </message>
    <message>
        <source>%1 does not hold (%2)</source>
        <translation>%1 غير متحقق (%2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Mouse setting here: %1</source>
        <translation>إعداد الفأرة هنا: %1</translation>
    </message>
    <message>
        <source>Started programs here: %1</source>
        <translation>البرامج المبدوءة هنا: %1</translation>
    </message>
    <message>
        <source>%1, but %2: %3</source>
        <translation>%1، لكن %2: %3</translation>
    </message>
    <message>
        <source>nothing is set</source>
        <translation>لا يُضبط شيء</translation>
    </message>
    <message>
        <source>on sway, through its IPC: the program's first new window</source>
        <translation>على sway، عبر واجهة IPC الخاصة به: أول نافذة جديدة للبرنامج</translation>
    </message>
    <message>
        <source>on i3, through its IPC: the program's first new window</source>
        <translation>على i3، عبر IPC الخاص به: أول نافذة جديدة للبرنامج</translation>
    </message>
    <message>
        <source>yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show brings it back)</source>
        <translation>نعم: على i3 تذهب أول نافذة لكل برنامج إلى الـ scratchpad (حالة التصغير في i3؛ يعيدها scratchpad show)</translation>
    </message>
    <message>
        <source>ignored here: there is no X display</source>
        <translation>يُتجاهل هنا: لا توجد شاشة X</translation>
    </message>
    <message>
        <source>for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are left where they open</source>
        <translation>لبرامج X11، عبر Xwayland على %1، إن كان لمدير نوافذه مساحات عمل؛ أما برامج Wayland الأصلية فتبقى حيث تُفتح</translation>
    </message>
    <message>
        <source>where the window manager has workspaces, on the X display %1; ignored elsewhere</source>
        <translation>إن كان لمدير النوافذ مساحات عمل، على شاشة X ‏%1؛ ويُتجاهل في غير ذلك</translation>
    </message>
    <message>
        <source>ignored here: no window manager runs on the X display %1, and without one there are no workspaces</source>
        <translation>يُتجاهل هنا: لا يعمل مدير نوافذ على شاشة X ‏%1، ومن دونه لا توجد مساحات عمل</translation>
    </message>
    <message>
        <source>%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)</source>
        <translation>%1؛ للبرامج الأصلية، اكتب قاعدة في إعدادات المُركِّب نفسه تطابق معرّف تطبيق البرنامج (مثل windowrulev2 في Hyprland، وwindowRules في rc.xml في labwc، وwindow-rules في Wayfire)</translation>
    </message>
    <message>
        <source>yes, but there is no home folder to keep it in</source>
        <translation>نعم، لكن لا يوجد مجلد منزل لحفظه فيه</translation>
    </message>
    <message>
        <source>yes, kept in %1/last: %2</source>
        <translation>نعم، محفوظ في %1/last: %2</translation>
    </message>
    <message>
        <source>nothing usable kept yet</source>
        <translation>لم يُحفظ بعدُ شيء صالح للاستعمال</translation>
    </message>
    <message>
        <source>yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised state)</source>
        <translation>نعم: على sway تنتقل أول نافذة لكل برنامج، أصليًا كان أو X11، إلى scratchpad (حالة التصغير في sway)</translation>
    </message>
    <message>
        <source>yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they are</source>
        <translation>نعم، لبرامج X11 (أول نافذة لها، عبر Xwayland على %1)؛ أما برامج Wayland الأصلية فتبقى كما هي</translation>
    </message>
    <message>
        <source>yes (the first window of each program, on the X display %1)</source>
        <translation>نعم (أول نافذة لكل برنامج، على شاشة X ‏%1)</translation>
    </message>
    <message>
        <source>no: no window manager runs on the X display %1, and without one no window can be minimised</source>
        <translation>لا: لا يعمل أي مدير نوافذ على شاشة X ‏%1، ومن دونه لا يمكن تصغير أي نافذة</translation>
    </message>
    <message>
        <source>no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are</source>
        <translation>لا: ليس لدى %2، مدير النوافذ على شاشة X ‏%1، حالة تصغير، لذا تبدأ البرامج كما هي</translation>
    </message>
    <message>
        <source>yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as they are</source>
        <translation>نعم، لكن لا يُبدأ هنا أي برنامج مصغّرًا: لا توجد شاشة X، وتبقى برامج Wayland الأصلية كما هي</translation>
    </message>
    <message>
        <source>yes, but no program can be started minimised here (no X display)</source>
        <translation>نعم، لكن لا يمكن بدء أي برنامج مصغّرًا هنا (لا توجد شاشة X)</translation>
    </message>
    <message>
        <source>no unit of their own (no session bus answers)</source>
        <translation>بلا وحدة خاصة (لا يجيب أي ناقل جلسة)</translation>
    </message>
    <message>
        <source>each in a unit of its own (%1 under app.slice)</source>
        <translation>كلٌّ في وحدة خاصة به (%1 تحت app.slice)</translation>
    </message>
    <message>
        <source>no unit of their own (no systemd user manager on the session bus)</source>
        <translation>بلا وحدة خاصة (لا يوجد مدير مستخدم systemd على ناقل الجلسة)</translation>
    </message>
    <message>
        <source>%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there</source>
        <translation>قيمة %1 في [%2] هي %3، وهي ليست عددًا: تؤخذ القيمة الافتراضية كأن المفتاح غير موجود</translation>
    </message>
    <message>
        <source>Configuration %1</source>
        <translation>التهيئة %1</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(الافتراضية)</translation>
    </message>
    <message>
        <source>(selected at start, not listed)</source>
        <translation>(محددة عند البدء، غير مدرجة)</translation>
    </message>
    <message>
        <source>(Common, started after every choice)</source>
        <translation>(Common، تبدأ بعد كل اختيار)</translation>
    </message>
    <message>
        <source>mouse buttons swapped</source>
        <translation>زرّا الفأرة مُبدَّلان</translation>
    </message>
    <message>
        <source>mouse buttons normal</source>
        <translation>زرّا الفأرة عاديان</translation>
    </message>
    <message>
        <source>mouse buttons left as they are</source>
        <translation>زرّا الفأرة يبقيان كما هما</translation>
    </message>
    <message>
        <source>the profile holds no section: every setting takes its default, and the mouse buttons are left as they are</source>
        <translation>لا يحوي الملف الشخصي أي قسم: يأخذ كل إعداد قيمته الافتراضية، ويبقى زرّا الفأرة كما هما</translation>
    </message>
    <message>
        <source>(no such section: nothing is started)</source>
        <translation>(لا يوجد قسم كهذا: لا يبدأ شيء)</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>(لا مداخل)</translation>
    </message>
    <message>
        <source>key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a launch entry</source>
        <translation>المفتاح %1 في %2 يُقرأ على أنه SwapMouse، لكن لا يُستثنى من المداخل إلا %3 بهذا الهجاء: فهو يُعدّ أيضًا مدخل تشغيل</translation>
    </message>
    <message>
        <source>the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4</source>
        <translation>مداخل %1 لا تتسع كلها في قائمة المفاتيح ذات %5 بايت: يُقرأ %2 من %3؛ وأول ما يُترك هو %4</translation>
    </message>
    <message>
        <source>the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3</source>
        <translation>التهيئات لا تتسع كلها في قائمة المفاتيح ذات %4 بايت: يُقرأ %1 من %2؛ وأول ما يُترك هو %3</translation>
    </message>
    <message numerus="yes">
        <source>entry %1 of %2 is %n bytes long and is cut to %3</source>
        <translation>
            <numerusform>المدخل %1 في %2 طوله %n بايت ويُقتطع إلى %3</numerusform>
            <numerusform>المدخل %1 في %2 طوله بايت واحد ويُقتطع إلى %3</numerusform>
            <numerusform>المدخل %1 في %2 طوله بايتان ويُقتطع إلى %3</numerusform>
            <numerusform>المدخل %1 في %2 طوله %n بايتات ويُقتطع إلى %3</numerusform>
            <numerusform>المدخل %1 في %2 طوله %n بايتًا ويُقتطع إلى %3</numerusform>
            <numerusform>المدخل %1 في %2 طوله %n بايت ويُقتطع إلى %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the configuration name under key %1 is %n bytes long and is cut to %2</source>
        <translation>
            <numerusform>اسم التهيئة تحت المفتاح %1 طوله %n بايت ويُقتطع إلى %2</numerusform>
            <numerusform>اسم التهيئة تحت المفتاح %1 طوله بايت واحد ويُقتطع إلى %2</numerusform>
            <numerusform>اسم التهيئة تحت المفتاح %1 طوله بايتان ويُقتطع إلى %2</numerusform>
            <numerusform>اسم التهيئة تحت المفتاح %1 طوله %n بايتات ويُقتطع إلى %2</numerusform>
            <numerusform>اسم التهيئة تحت المفتاح %1 طوله %n بايتًا ويُقتطع إلى %2</numerusform>
            <numerusform>اسم التهيئة تحت المفتاح %1 طوله %n بايت ويُقتطع إلى %2</numerusform>
        </translation>
    </message>
    <message>
        <source>NONE, skipped</source>
        <translation>NONE، تُخطّي</translation>
    </message>
    <message>
        <source>not started; error box:</source>
        <translation>لم يبدأ؛ مربع خطأ:</translation>
    </message>
    <message>
        <source>entry %1 of %2 is malformed</source>
        <translation>المدخل %1 في %2 مشوّه الصيغة</translation>
    </message>
    <message>
        <source>options: %1</source>
        <translation>الخيارات: %1</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is no option; the chooser passes it over</source>
        <translation>المدخل %1 في %2: ‏%3 ليس خيارًا؛ ويتخطاه المنتقي</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it over</source>
        <translation>المدخل %1 في %2: ‏%3 خارج النطاق (delay و timeout من 0 إلى %4، و workspace من 1 إلى %5)؛ ويتخطاه المنتقي</translation>
    </message>
    <message>
        <source>entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so the entry starts everywhere</source>
        <translation>المدخل %1 في %2: تتعذّر قراءة قيمة %3 (تأخذ desktop= و not-desktop= و host= أسماءً مفصولة بـ ';'، و session= القيمة x11 أو wayland، و hours= الصيغة H1-H2 حيث H من 0 إلى 24، و power= القيمة ac): فيُسقط المنتقي الشرط، فيبدأ المدخل في كل مكان</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is an empty span of hours: the entry never starts</source>
        <translation>المدخل %1 في %2: ‏%3 فترة ساعات فارغة: لا يبدأ المدخل أبدًا</translation>
    </message>
    <message>
        <source>conditions: %1</source>
        <translation>الشروط: %1</translation>
    </message>
    <message>
        <source>passed over here and now: %1 does not hold</source>
        <translation>تُخطّي هنا والآن: %1 غير متحقق</translation>
    </message>
    <message>
        <source>result %1 (%2); optional, so passed over at once, without a box</source>
        <translation>النتيجة %1 (%2)؛ اختياري، لذا تُخطّي فورًا دون مربع</translation>
    </message>
    <message>
        <source>result %1 (%2); error box:</source>
        <translation>النتيجة %1 (%2)؛ مربع خطأ:</translation>
    </message>
    <message>
        <source>entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice</source>
        <translation>المدخل %1 في %2 يشغّل %3، الذي يشغّله أيضًا مدخل البدء التلقائي %4 للجلسة: سيعمل مرتين</translation>
    </message>
    <message numerus="yes">
        <source>key %1 stands %n times in [%2]; only the first value is read</source>
        <translation>
            <numerusform>المفتاح %1 يرد %n مرة في [%2]؛ ولا تُقرأ إلا القيمة الأولى</numerusform>
            <numerusform>المفتاح %1 يرد مرة واحدة في [%2]؛ ولا تُقرأ إلا القيمة الأولى</numerusform>
            <numerusform>المفتاح %1 يرد مرتين في [%2]؛ ولا تُقرأ إلا القيمة الأولى</numerusform>
            <numerusform>المفتاح %1 يرد %n مرات في [%2]؛ ولا تُقرأ إلا القيمة الأولى</numerusform>
            <numerusform>المفتاح %1 يرد %n مرة في [%2]؛ ولا تُقرأ إلا القيمة الأولى</numerusform>
            <numerusform>المفتاح %1 يرد %n مرة في [%2]؛ ولا تُقرأ إلا القيمة الأولى</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile belongs to another user (uid %1)</source>
        <translation>ملف التعريف مملوك لمستخدم آخر (uid %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 belongs to another user (uid %2)</source>
        <translation>مجلد ملف التعريف %1 مملوك لمستخدم آخر (uid %2)</translation>
    </message>
    <message>
        <source>the profile can be written by other users (mode %1)</source>
        <translation>يمكن لمستخدمين آخرين الكتابة في ملف التعريف (الوضع %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 can be written by other users (mode %2)</source>
        <translation>يمكن لمستخدمين آخرين الكتابة في مجلد ملف التعريف %1 (الوضع %2)</translation>
    </message>
    <message>
        <source>a symbolic link that loops</source>
        <translation>رابط رمزي يدور في حلقة</translation>
    </message>
    <message>
        <source>in a folder you may not enter</source>
        <translation>في مجلد لا يحق لك دخوله</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the most a profile may be</source>
        <translation>أكبر من %1 ميبيبايت، وهو أقصى حجم لملف التعريف</translation>
    </message>
    <message>
        <source>a file you may not read</source>
        <translation>ملف لا يحق لك قراءته</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>تتعذّر قراءته</translation>
    </message>
    <message>
        <source>read</source>
        <translation>مقروء</translation>
    </message>
    <message>
        <source>Looked for the profile in:</source>
        <translation>بُحث عن ملف التعريف في:</translation>
    </message>
    <message>
        <source>No profile found: the chooser would count down from 10 over an empty list.</source>
        <translation>لم يوجد ملف تعريف: سيعدّ المنتقي تنازليًا من 10 على قائمة فارغة.</translation>
    </message>
    <message>
        <source>To make one, start from the example:</source>
        <translation>لإنشاء واحد، ابدأ من المثال:</translation>
    </message>
    <message>
        <source>then edit it and run vorlcheck again.</source>
        <translation>ثم حرّره وشغّل vorlcheck مجددًا.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>تتعذّر قراءة %1: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(لا شيء)</translation>
    </message>
    <message>
        <source>The kept choice %1 is no row now: Default stands.</source>
        <translation>الاختيار المحفوظ %1 لم يعد صفًّا: يسري Default.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>الصفوف:</translation>
    </message>
    <message>
        <source>&lt;- highlighted</source>
        <translation>&lt;- مُبرز</translation>
    </message>
    <message>
        <source>Selected at start: %1</source>
        <translation>المحدد عند البدء: %1</translation>
    </message>
    <message>
        <source>(the last choice)</source>
        <translation>(الاختيار الأخير)</translation>
    </message>
    <message>
        <source>Default %1 is also Common: its programs start twice when nobody chooses</source>
        <translation>القيمة Default ‏%1 هي أيضًا Common: تبدأ برامجها مرتين إن لم يختر أحد</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts</source>
        <translation>لا يوجد Default: يُبرز الصف الأول، لكن عند انتهاء العد لا تبدأ أي تهيئة</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts (only Common)</source>
        <translation>لا يوجد Default: يُبرز الصف الأول، لكن عند انتهاء العد لا تبدأ أي تهيئة (Common فقط)</translation>
    </message>
    <message>
        <source>to start one, add Default=NAME to [Options], for example Default=%1</source>
        <translation>لبدء واحدة، أضف Default=NAME إلى [Options]، مثلًا Default=%1</translation>
    </message>
    <message>
        <source>Default %1 matches no row; waiting starts it all the same</source>
        <translation>القيمة Default ‏%1 لا تطابق أي صف؛ ومع ذلك يبدؤها الانتظار</translation>
    </message>
    <message>
        <source>Common %1 has no section: nothing is started after a choice</source>
        <translation>القيمة Common ‏%1 بلا قسم: لا يبدأ شيء بعد الاختيار</translation>
    </message>
    <message>
        <source>[Configurations] names %1, which has no section</source>
        <translation>يذكر [Configurations] الاسم %1، وليس له قسم</translation>
    </message>
    <message>
        <source>section %1 is named by no row of [Configurations], nor by Default or Common: it is never started</source>
        <translation>القسم %1 لا يذكره أي صف في [Configurations] ولا Default ولا Common: لا يبدأ أبدًا</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>تحذيرات:</translation>
    </message>
    <message>
        <source>A start would show an error box.</source>
        <translation>سيُظهر البدء مربع خطأ.</translation>
    </message>
    <message>
        <source>It would start without an error box.</source>
        <translation>سيبدأ دون مربع خطأ.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>ملف التعريف: %1</translation>
    </message>
    <message>
        <source>the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show or start as written; save it as UTF-8</source>
        <translation>ملف التعريف ليس UTF-8 (السطر %1 هو أول سطر ليس كذلك): قد لا تظهر الأسماء والبرامج التي فيها مثل هذه البايتات أو تبدأ كما كُتبت؛ احفظه بترميز UTF-8</translation>
    </message>
    <message>
        <source>Countdown %1 is outside 0 to 65535</source>
        <translation>قيمة Countdown ‏%1 خارج النطاق من 0 إلى 65535</translation>
    </message>
    <message>
        <source>The chooser shows "Range check error." and then an empty window that starts nothing.</source>
        <translation>يعرض المنتقي "خطأ في التحقق من النطاق." ثم نافذة فارغة لا تبدأ شيئًا.</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts</source>
        <translation>القيمة Default ‏%1 لا تطابق أي صف ولا تسمّي أي قسم: عند انتهاء العد لا تبدأ أي تهيئة</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)</source>
        <translation>القيمة Default ‏%1 لا تطابق أي صف ولا تسمّي أي قسم: عند انتهاء العد لا تبدأ أي تهيئة (إلا Common)</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts nothing</source>
        <translation>لا توجد صفوف ولا Default: تعدّ النافذة تنازليًا فوق قائمة فارغة ثم لا تبدأ شيئًا</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts only Common</source>
        <translation>لا توجد صفوف ولا Default: تعدّ النافذة تنازليًا فوق قائمة فارغة ثم لا تبدأ إلا Common</translation>
    </message>
    <message>
        <source>[Options] has no key %1: the chooser does not read it</source>
        <translation>لا يوجد في [Options] مفتاح %1: المنتقي لا يقرؤه</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>هل تقصد %1؟</translation>
    </message>
    <message>
        <source>entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as written)</source>
        <translation>المدخل %1 في %2: تُكتب أسماء أسطح المكتب في XDG هكذا: %3 (يُقبل %4 هنا بأي حالة أحرف؛ وتقرؤه برامج أخرى كما كُتب)</translation>
    </message>
    <message>
        <source>the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; add SwapMouse=1 to [%2] to keep them left-handed</source>
        <translation>الفأرة مضبوطة الآن هنا لليد اليسرى، لكن %1 ليس فيها مفتاح SwapMouse: بدؤها يضبط الأزرار لليد اليمنى؛ أضف SwapMouse=1 إلى [%2] لتبقى لليد اليسرى</translation>
    </message>
    <message>
        <source>usage: vorlcheck [--plan] [PROFILE]
Reads the profile the chooser would read (or PROFILE), starts nothing, changes
nothing, and prints what the chooser would do. Exit status: 0 it would start
without an error box, 1 a start would show one, 2 the profile cannot be read,
3 it would start without a box, but the report has warnings.
  --plan  prints instead the lines the chooser's start record would have if
          the count ran out now, without pids, units and times.
  --help, --version
</source>
        <translation>الاستخدام: vorlcheck [--plan] [ملف-التعريف]
يقرأ ملف التعريف الذي سيقرؤه المنتقي (أو الملف المحدد)، ولا يبدأ شيئًا ولا يغيّر
شيئًا، ويطبع ما سيفعله المنتقي. حالة الخروج: 0 سيبدأ دون مربع خطأ، 1 سيُظهر البدء
مربع خطأ، 2 تتعذّر قراءة ملف التعريف،
3 سيبدأ دون مربع خطأ لكن في التقرير تحذيرات.
  --plan  يطبع بدلًا من ذلك الأسطر التي سيحويها سجل البدء لو انتهى العد الآن،
          دون أرقام العمليات والوحدات والأوقات.
  --help, --version
</translation>
    </message>
    <message>
        <source>For another machine, each of these replaces only what it names:
  --desktop NAME[:NAME...]  the desktops XDG_CURRENT_DESKTOP would name
  --session x11|wayland     the kind of session
  --host NAME               the machine's name
  --at HH:MM                the time of day
  --power ac|battery        on mains power or on battery
</source>
        <translation>لجهاز آخر؛ كل خيار من هذه يستبدل ما يسمّيه فقط:
  --desktop اسم[:اسم...]    أسطح المكتب التي سيسمّيها XDG_CURRENT_DESKTOP
  --session x11|wayland     نوع الجلسة
  --host اسم                اسم الجهاز
  --at HH:MM                الوقت من اليوم
  --power ac|battery        على التيار الكهربائي أو على البطارية
</translation>
    </message>
    <message>
        <source>GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)</source>
        <translation>إعداد GNOME لمستخدمي اليد اليسرى (org.gnome.desktop.peripherals.mouse)</translation>
    </message>
    <message>
        <source>MATE's mouse setting (org.mate.peripherals-mouse left-handed)</source>
        <translation>إعداد الفأرة في MATE ‏(org.mate.peripherals-mouse left-handed)</translation>
    </message>
    <message>
        <source>Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)</source>
        <translation>إعداد الفأرة في Cinnamon ‏(org.cinnamon.desktop.peripherals.mouse left-handed)</translation>
    </message>
    <message>
        <source>Xfce's mouse setting (xfconf pointers)</source>
        <translation>إعداد الفأرة في Xfce ‏(xfconf pointers)</translation>
    </message>
    <message>
        <source>LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) and the X server's pointer map now</source>
        <translation>إعداد الفأرة في LXQt ‏(session.conf [Mouse] left_handed، يسري عند بدء LXQt التالي) وخريطة أزرار خادم X فورًا</translation>
    </message>
    <message>
        <source>LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) and the X server's pointer map now</source>
        <translation>إعداد الفأرة في LXDE ‏(desktop.conf [Mouse] LeftHanded، يسري عند بدء LXDE التالي) وخريطة أزرار خادم X فورًا</translation>
    </message>
    <message>
        <source>KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login</source>
        <translation>أجهزة الإدخال في KWin ‏(leftHanded لكل مؤشر)، محفوظة في ملف kcminputrc الخاص بـ Plasma لتسجيل الدخول التالي</translation>
    </message>
    <message>
        <source>Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the X server's pointer map now</source>
        <translation>إعداد الفأرة في Plasma ‏(kcminputrc [Mouse] XLbInptLeftHanded، يسري عند بدء Plasma التالي) وخريطة أزرار خادم X فورًا</translation>
    </message>
    <message>
        <source>sway's IPC (input type:pointer left_handed)</source>
        <translation>واجهة IPC في sway ‏(input type:pointer left_handed)</translation>
    </message>
    <message>
        <source>the X server's pointer map (buttons 1 and 3)</source>
        <translation>خريطة أزرار خادم X ‏(الزران 1 و 3)</translation>
    </message>
    <message>
        <source>nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here</source>
        <translation>لا شيء: سطح مكتب Wayland هذا لا يتيح طريقة لضبطه، لذا لا أثر لـ SwapMouse هنا</translation>
    </message>
    <message>
        <source>its schema is not installed</source>
        <translation>مخططه غير مثبّت</translation>
    </message>
    <message>
        <source>no xfconfd answers on the session bus</source>
        <translation>لا يجيب أي xfconfd على ناقل الجلسة</translation>
    </message>
    <message>
        <source>the X server lists no pointer device</source>
        <translation>لا يذكر خادم X أي جهاز تأشير</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>نفدت الموارد</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>المجلد غير موجود</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>ملفات مفتوحة كثيرة جدًا</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>رُفض الوصول</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>not a program this system can run</source>
        <translation>ليس برنامجًا يستطيع هذا النظام تشغيله</translation>
    </message>
    <message>
        <source>its interpreter or loader is missing</source>
        <translation>مفسّره أو محمّله مفقود</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>الملف قيد الاستعمال</translation>
    </message>
    <message>
        <source>the application that opens it is incomplete</source>
        <translation>التطبيق الذي يفتحه غير مكتمل</translation>
    </message>
    <message>
        <source>no application opens it</source>
        <translation>لا يوجد تطبيق يفتحه</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>started</source>
        <translation>بدأ</translation>
    </message>
    <message>
        <source>on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike</source>
        <translation>على Plasma، عبر سكربتات KWin: نوافذ البرنامج فور ظهورها، أصلية كانت أو X11</translation>
    </message>
    <message>
        <source>on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike</source>
        <translation>على GNOME، عبر إضافة Vorl Boot للصدفة: نوافذ البرنامج فور ظهورها، أصلية كانت أو X11</translation>
    </message>
    <message>
        <source>%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions enable %2</source>
        <translation>%1؛ إضافة Vorl Boot للصدفة، التي تضع البرامج الأصلية أيضًا، مثبّتة لكنها غير مفعّلة: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell extension on: gnome-extensions enable %2</source>
        <translation>%1؛ لوضع البرامج الأصلية أيضًا، ثبّت الحزمة vorlboot-gnome-shell، وسجّل الدخول من جديد، وفعّل إضافتها للصدفة: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and X11 alike</source>
        <translation>نعم: على GNOME تصغّر إضافة Vorl Boot للصدفة نوافذ كل برنامج فور ظهورها، أصلية كانت أو X11</translation>
    </message>
    <message>
        <source>yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its scripting</source>
        <translation>نعم: على Plasma يصغّر KWin عبر سكربتاته نوافذ كل برنامج فور ظهورها، أصلية كانت أو X11</translation>
    </message>
</context>
</TS>
