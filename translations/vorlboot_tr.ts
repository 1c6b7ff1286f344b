<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Aşağıdaki yapılandırmalardan birini seçin</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>ya da hemen başlatmak için çift tıklayın</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Yapılandırmalar</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Başlatmaya geri sayım</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Kalan süre:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Duraklat</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Sürdür</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>%1 ile ilişkilendirilmiş bir uygulama yok.
Program başlatılamıyor!</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>%2 uygulaması başlatılmaya 
çalışılırken %1 hatası alındı

Sorun devam ederse Kestrane Software ile iletişime geçin</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>“%2” yapılandırmasındaki “%1” girdisi Etiket,"Program Parametreler" biçiminde değil.
Program başlatılamıyor!</translation>
    </message>
    <message>
        <source>usage: vorlboot
Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then
$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0
it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)
and vorlcheck(1).
</source>
        <translation>kullanım: vorlboot
VORL.INI profilinin yapılandırmalarını gösterir ($XDG_CONFIG_HOME, sonra
$XDG_CONFIG_DIRS), geri sayar ve seçili olanı başlatır; Countdown=0 ise onu
hemen başlatır. Diğer argümanlar yok sayılır. Bkz. vorlboot(1), VORL.INI(5)
ve vorlcheck(1).
</translation>
    </message>
    <message>
        <source>Range check error.</source>
        <translation>Aralık denetimi hatası.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>vorlcheck</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>%1 çalıştırır</translation>
    </message>
    <message>
        <source>desktop entry %1</source>
        <translation>masaüstü girdisi %1</translation>
    </message>
    <message>
        <source>document %1, opened with %2 (%3)</source>
        <translation>%1 belgesi, %2 (%3) ile açılır</translation>
    </message>
    <message>
        <source>URI, opened with %1 (%2)</source>
        <translation>URI, %1 (%2) ile açılır</translation>
    </message>
    <message>
        <source>arguments:%1</source>
        <translation>argümanlar:%1</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>argüman yok</translation>
    </message>
    <message>
        <source>with:%1</source>
        <translation>dosyalar:%1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>dosya yok</translation>
    </message>
    <message>
        <source>after=window, but no program starts just before it here: nothing to wait for</source>
        <translation>after=window, ama burada hemen öncesinde hiçbir program başlamıyor: beklenecek bir şey yok</translation>
    </message>
    <message>
        <source>after=window, but the window of the program before it cannot be watched here: nothing to wait for</source>
        <translation>after=window, ancak önceki programın penceresi burada izlenemiyor: beklenecek bir şey yok</translation>
    </message>
    <message>
        <source>waits for a system tray (at most %1 s, then starts anyway)</source>
        <translation>bir sistem tepsisini bekler (en çok %1 sn, sonra yine de başlar)</translation>
    </message>
    <message>
        <source>waits for the network (at most %1 s, then starts anyway)</source>
        <translation>ağı bekler (en çok %1 sn, sonra yine de başlar)</translation>
    </message>
    <message>
        <source>waits for the first window of the program before it (at most %1 s, then starts anyway)</source>
        <translation>önceki programın ilk penceresini bekler (en çok %1 sn, sonra yine de başlar)</translation>
    </message>
    <message>
        <source>waits %1 s</source>
        <translation>%1 sn bekler</translation>
    </message>
    <message>
        <source>then %1 s</source>
        <translation>sonra %1 sn</translation>
    </message>
    <message>
        <source>minimized</source>
        <translation>simge durumunda (minimized)</translation>
    </message>
    <message>
        <source>normal (not minimized)</source>
        <translation>normal (simge durumunda değil)</translation>
    </message>
    <message>
        <source>on workspace %1 (%2)</source>
        <translation>%1 numaralı çalışma alanında (%2)</translation>
    </message>
    <message>
        <source>optional: a missing program is passed over without a box</source>
        <translation>isteğe bağlı: eksik bir program kutu gösterilmeden atlanır</translation>
    </message>
    <message>
        <source>(a comment stands on a line of its own, starting with ';': after a value it is part of the value)</source>
        <translation>(yorum kendi satırında durur ve ';' ile başlar: bir değerin ardından gelirse değerin parçası olur)</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is unset</source>
        <translation>XDG_CURRENT_DESKTOP tanımlı değil</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is %1</source>
        <translation>XDG_CURRENT_DESKTOP değeri %1</translation>
    </message>
    <message>
        <source>the kind of session cannot be told</source>
        <translation>oturumun türü anlaşılamıyor</translation>
    </message>
    <message>
        <source>the session is %1</source>
        <translation>oturum %1</translation>
    </message>
    <message>
        <source>this machine is %1</source>
        <translation>bu makine %1</translation>
    </message>
    <message>
        <source>the hour now is %1</source>
        <translation>şu an saat %1</translation>
    </message>
    <message>
        <source>on mains power</source>
        <translation>şebeke gücünde</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>pilde</translation>
    </message>
    <message>
        <source>%1 holds (%2)</source>
        <translation>%1 sağlanıyor (%2)</translation>
    </message>
    <message>
        <source>%1 does not hold (%2)</source>
        <translation>%1 sağlanmıyor (%2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>Mouse setting here: %1</source>
        <translation>Buradaki fare ayarı: %1</translation>
    </message>
    <message>
        <source>Started programs here: %1</source>
        <translation>Burada başlatılan programlar: %1</translation>
    </message>
    <message>
        <source>%1, but %2: %3</source>
        <translation>%1, ama %2: %3</translation>
    </message>
    <message>
        <source>nothing is set</source>
        <translation>hiçbir şey ayarlanmaz</translation>
    </message>
    <message>
        <source>on sway, through its IPC: the program's first new window</source>
        <translation>sway'de, IPC'si üzerinden: programın ilk yeni penceresi</translation>
    </message>
    <message>
        <source>on i3, through its IPC: the program's first new window</source>
        <translation>i3'te, IPC'si üzerinden: programın ilk yeni penceresi</translation>
    </message>
    <message>
        <source>yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show brings it back)</source>
        <translation>evet: i3'te her programın ilk penceresi scratchpad'e gider (i3'ün simge durumu; scratchpad show onu geri getirir)</translation>
    </message>
    <message>
        <source>ignored here: there is no X display</source>
        <translation>burada yok sayılır: X ekranı yok</translation>
    </message>
    <message>
        <source>for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are left where they open</source>
        <translation>X11 programları için, %1 üzerindeki Xwayland aracılığıyla, pencere yöneticisinin çalışma alanları varsa; yerel Wayland programları açıldıkları yerde kalır</translation>
    </message>
    <message>
        <source>where the window manager has workspaces, on the X display %1; ignored elsewhere</source>
        <translation>pencere yöneticisinin çalışma alanları varsa, %1 X ekranında; başka yerde yok sayılır</translation>
    </message>
    <message>
        <source>ignored here: no window manager runs on the X display %1, and without one there are no workspaces</source>
        <translation>burada yok sayılır: %1 X ekranında çalışan bir pencere yöneticisi yok ve o olmadan çalışma alanı da yok</translation>
    </message>
    <message>
        <source>%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)</source>
        <translation>%1; yerel programlar için bileşicinin kendi ayarlarına programın uygulama kimliğine göre bir kural yazın (örneğin Hyprland'in windowrulev2'si, labwc'nin rc.xml içindeki windowRules'u, Wayfire'ın window-rules'u)</translation>
    </message>
    <message>
        <source>yes, but there is no home folder to keep it in</source>
        <translation>evet, ama saklanacağı bir ev klasörü yok</translation>
    </message>
    <message>
        <source>yes, kept in %1/last: %2</source>
        <translation>evet, %1/last içinde saklanır: %2</translation>
    </message>
    <message>
        <source>nothing usable kept yet</source>
        <translation>henüz kullanılabilir bir şey saklanmadı</translation>
    </message>
    <message>
        <source>yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised state)</source>
        <translation>evet: sway'de her programın ilk penceresi, yerel ya da X11, scratchpad'e gider (sway'in simge durumu)</translation>
    </message>
    <message>
        <source>yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they are</source>
        <translation>evet, X11 programları için (ilk pencereleri, %1 üzerindeki Xwayland aracılığıyla); yerel Wayland programları olduğu gibi bırakılır</translation>
    </message>
    <message>
        <source>yes (the first window of each program, on the X display %1)</source>
        <translation>evet (her programın ilk penceresi, %1 X ekranında)</translation>
    </message>
    <message>
        <source>no: no window manager runs on the X display %1, and without one no window can be minimised</source>
        <translation>hayır: X ekranı %1 üzerinde çalışan bir pencere yöneticisi yok ve o olmadan hiçbir pencere simge durumuna küçültülemez</translation>
    </message>
    <message>
        <source>no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are</source>
        <translation>hayır: X ekranı %1 üzerindeki pencere yöneticisi %2 simge durumunu bilmiyor, bu yüzden programlar oldukları gibi başlar</translation>
    </message>
    <message>
        <source>yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as they are</source>
        <translation>evet, ama burada hiçbir program simge durumunda başlatılmaz: X ekranı yok ve yerel Wayland programları olduğu gibi bırakılır</translation>
    </message>
    <message>
        <source>yes, but no program can be started minimised here (no X display)</source>
        <translation>evet, ama burada hiçbir program simge durumunda başlatılamaz (X ekranı yok)</translation>
    </message>
    <message>
        <source>no unit of their own (no session bus answers)</source>
        <translation>kendi birimi yok (hiçbir oturum veri yolu yanıt vermiyor)</translation>
    </message>
    <message>
        <source>each in a unit of its own (%1 under app.slice)</source>
        <translation>her biri kendi biriminde (app.slice altında %1)</translation>
    </message>
    <message>
        <source>no unit of their own (no systemd user manager on the session bus)</source>
        <translation>kendi birimi yok (oturum veri yolunda systemd kullanıcı yöneticisi yok)</translation>
    </message>
    <message>
        <source>%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there</source>
        <translation>[%2] içindeki %1 değeri %3, bu bir sayı değil: anahtar yokmuş gibi varsayılan değer alınır</translation>
    </message>
    <message>
        <source>Configuration %1</source>
        <translation>Yapılandırma %1</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(varsayılan)</translation>
    </message>
    <message>
        <source>(selected at start, not listed)</source>
        <translation>(başlangıçta seçili, listede yok)</translation>
    </message>
    <message>
        <source>(Common, started after every choice)</source>
        <translation>(Common, her seçimden sonra başlar)</translation>
    </message>
    <message>
        <source>mouse buttons swapped</source>
        <translation>fare düğmeleri yer değiştirmiş</translation>
    </message>
    <message>
        <source>mouse buttons normal</source>
        <translation>fare düğmeleri normal</translation>
    </message>
    <message>
        <source>mouse buttons left as they are</source>
        <translation>fare düğmeleri olduğu gibi bırakılır</translation>
    </message>
    <message>
        <source>the profile holds no section: every setting takes its default, and the mouse buttons are left as they are</source>
        <translation>profilde hiç bölüm yok: her ayar varsayılan değerini alır ve fare düğmeleri olduğu gibi bırakılır</translation>
    </message>
    <message>
        <source>(no such section: nothing is started)</source>
        <translation>(böyle bir bölüm yok: hiçbir şey başlatılmaz)</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>(girdi yok)</translation>
    </message>
    <message>
        <source>key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a launch entry</source>
        <translation>%2 içindeki %1 anahtarı SwapMouse olarak okunur, ama girdilerin dışında yalnızca bu yazımla %3 bırakılır: bir başlatma girdisi olarak da alınır</translation>
    </message>
    <message>
        <source>the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4</source>
        <translation>%1 girdilerinin hepsi %5 baytlık anahtar listesine sığmıyor: %3 girdiden %2 tanesi okunur; dışarıda kalan ilki %4</translation>
    </message>
    <message>
        <source>the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3</source>
        <translation>yapılandırmaların hepsi %4 baytlık anahtar listesine sığmıyor: %2 yapılandırmadan %1 tanesi okunur; dışarıda kalan ilki %3</translation>
    </message>
    <message numerus="yes">
        <source>entry %1 of %2 is %n bytes long and is cut to %3</source>
        <translation>
            <numerusform>%2 içindeki %1 girdisi %n bayt uzunluğunda ve %3 bayta kısaltılır</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the configuration name under key %1 is %n bytes long and is cut to %2</source>
        <translation>
            <numerusform>%1 anahtarındaki yapılandırma adı %n bayt uzunluğunda ve %2 bayta kısaltılır</numerusform>
        </translation>
    </message>
    <message>
        <source>NONE, skipped</source>
        <translation>NONE, atlandı</translation>
    </message>
    <message>
        <source>not started; error box:</source>
        <translation>başlatılmadı; hata kutusu:</translation>
    </message>
    <message>
        <source>entry %1 of %2 is malformed</source>
        <translation>%2 içindeki %1 girdisi bozuk</translation>
    </message>
    <message>
        <source>options: %1</source>
        <translation>seçenekler: %1</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is no option; the chooser passes it over</source>
        <translation>%2 içindeki %1 girdisi: %3 bir seçenek değil; seçici onu atlar</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it over</source>
        <translation>%2 içindeki %1 girdisi: %3 aralık dışında (delay ve timeout 0 ile %4, workspace 1 ile %5 arası); seçici onu atlar</translation>
    </message>
    <message>
        <source>entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so the entry starts everywhere</source>
        <translation>%2 içindeki %1 girdisi: %3 değeri okunamıyor (desktop=, not-desktop= ve host= ';' ile ayrılmış adlar alır, session= x11 ya da wayland, hours= H1-H2, H 0 ile 24 arası, power= ac): seçici koşulu yok sayar, bu yüzden girdi her yerde başlar</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is an empty span of hours: the entry never starts</source>
        <translation>%2 içindeki %1 girdisi: %3 boş bir saat aralığı: girdi hiç başlamaz</translation>
    </message>
    <message>
        <source>conditions: %1</source>
        <translation>koşullar: %1</translation>
    </message>
    <message>
        <source>passed over here and now: %1 does not hold</source>
        <translation>burada ve şimdi atlandı: %1 sağlanmıyor</translation>
    </message>
    <message>
        <source>result %1 (%2); optional, so passed over at once, without a box</source>
        <translation>sonuç %1 (%2); isteğe bağlı, bu yüzden hemen, kutu gösterilmeden atlandı</translation>
    </message>
    <message>
        <source>result %1 (%2); error box:</source>
        <translation>sonuç %1 (%2); hata kutusu:</translation>
    </message>
    <message>
        <source>entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice</source>
        <translation>%2 içindeki %1 girdisi %3 programını başlatır, oturumun %4 otomatik başlatma girdisi de onu başlatır: iki kez çalışır</translation>
    </message>
    <message numerus="yes">
        <source>key %1 stands %n times in [%2]; only the first value is read</source>
        <translation>
            <numerusform>%1 anahtarı [%2] içinde %n kez geçiyor; yalnızca ilk değer okunur</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile belongs to another user (uid %1)</source>
        <translation>profil başka bir kullanıcıya ait (uid %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 belongs to another user (uid %2)</source>
        <translation>profilin %1 klasörü başka bir kullanıcıya ait (uid %2)</translation>
    </message>
    <message>
        <source>the profile can be written by other users (mode %1)</source>
        <translation>profile başka kullanıcılar yazabilir (kip %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 can be written by other users (mode %2)</source>
        <translation>profilin %1 klasörüne başka kullanıcılar yazabilir (kip %2)</translation>
    </message>
    <message>
        <source>a symbolic link that loops</source>
        <translation>döngüye giren bir sembolik bağ</translation>
    </message>
    <message>
        <source>in a folder you may not enter</source>
        <translation>girmenize izin verilmeyen bir klasörde</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the most a profile may be</source>
        <translation>%1 MiB'den büyük, bir profilin olabileceği en büyük boyut</translation>
    </message>
    <message>
        <source>a file you may not read</source>
        <translation>okumanıza izin verilmeyen bir dosya</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>read</source>
        <translation>okundu</translation>
    </message>
    <message>
        <source>Looked for the profile in:</source>
        <translation>Profilin arandığı yerler:</translation>
    </message>
    <message>
        <source>No profile found: the chooser would count down from 10 over an empty list.</source>
        <translation>Profil bulunamadı: seçici boş bir liste üzerinde 10'dan geri sayardı.</translation>
    </message>
    <message>
        <source>To make one, start from the example:</source>
        <translation>Bir tane oluşturmak için örnekten başlayın:</translation>
    </message>
    <message>
        <source>then edit it and run vorlcheck again.</source>
        <translation>sonra düzenleyin ve vorlcheck'i yeniden çalıştırın.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 okunamıyor: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(yok)</translation>
    </message>
    <message>
        <source>The kept choice %1 is no row now: Default stands.</source>
        <translation>Saklanan seçim %1 artık bir satır değil: Default geçerli.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Satırlar:</translation>
    </message>
    <message>
        <source>&lt;- highlighted</source>
        <translation>&lt;- vurgulu</translation>
    </message>
    <message>
        <source>Selected at start: %1</source>
        <translation>Başlangıçta seçili: %1</translation>
    </message>
    <message>
        <source>(the last choice)</source>
        <translation>(son seçim)</translation>
    </message>
    <message>
        <source>Default %1 is also Common: its programs start twice when nobody chooses</source>
        <translation>Default %1 aynı zamanda Common: kimse seçmediğinde programları iki kez başlar</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts</source>
        <translation>Default yok: ilk satır vurgulanır, ama geri sayım bittiğinde hiçbir yapılandırma başlamaz</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts (only Common)</source>
        <translation>Default yok: ilk satır vurgulanır, ama geri sayım bittiğinde hiçbir yapılandırma başlamaz (yalnızca Common)</translation>
    </message>
    <message>
        <source>to start one, add Default=NAME to [Options], for example Default=%1</source>
        <translation>birini başlatmak için [Options] bölümüne Default=NAME ekleyin, örneğin Default=%1</translation>
    </message>
    <message>
        <source>Default %1 matches no row; waiting starts it all the same</source>
        <translation>Default %1 hiçbir satırla eşleşmiyor; beklemek onu yine de başlatır</translation>
    </message>
    <message>
        <source>Common %1 has no section: nothing is started after a choice</source>
        <translation>Common %1 için bölüm yok: bir seçimden sonra hiçbir şey başlatılmaz</translation>
    </message>
    <message>
        <source>[Configurations] names %1, which has no section</source>
        <translation>[Configurations] %1 adını veriyor, ama onun bölümü yok</translation>
    </message>
    <message>
        <source>section %1 is named by no row of [Configurations], nor by Default or Common: it is never started</source>
        <translation>%1 bölümünü [Configurations] içindeki hiçbir satır, Default ya da Common anmıyor: hiç başlamaz</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Uyarılar:</translation>
    </message>
    <message>
        <source>A start would show an error box.</source>
        <translation>Bir başlatma hata kutusu gösterirdi.</translation>
    </message>
    <message>
        <source>It would start without an error box.</source>
        <translation>Hata kutusu olmadan başlardı.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show or start as written; save it as UTF-8</source>
        <translation>profil UTF-8 değil (%1. satır böyle olmayan ilk satır): bu baytları içeren adlar ve programlar yazıldığı gibi görünmeyebilir ya da başlamayabilir; onu UTF-8 olarak kaydedin</translation>
    </message>
    <message>
        <source>Countdown %1 is outside 0 to 65535</source>
        <translation>Countdown %1, 0 ile 65535 aralığının dışında</translation>
    </message>
    <message>
        <source>The chooser shows "Range check error." and then an empty window that starts nothing.</source>
        <translation>Seçici “Aralık denetimi hatası.” gösterir ve ardından hiçbir şey başlatmayan boş bir pencere açar.</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts</source>
        <translation>Default %1 hiçbir satırla eşleşmiyor ve hiçbir bölümü adlandırmıyor: geri sayım bitince hiçbir yapılandırma başlamaz</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)</source>
        <translation>Default %1 hiçbir satırla eşleşmiyor ve hiçbir bölümü adlandırmıyor: geri sayım bitince hiçbir yapılandırma başlamaz (yalnızca Common)</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts nothing</source>
        <translation>hiç satır ve Default yok: pencere boş bir liste üzerinde geri sayar ve sonra hiçbir şey başlatmaz</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts only Common</source>
        <translation>hiç satır ve Default yok: pencere boş bir liste üzerinde geri sayar ve sonra yalnızca Common başlatır</translation>
    </message>
    <message>
        <source>[Options] has no key %1: the chooser does not read it</source>
        <translation>[Options] içinde %1 anahtarı yok: seçici onu okumaz</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>%1 mi demek istediniz?</translation>
    </message>
    <message>
        <source>entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as written)</source>
        <translation>%2 içindeki %1 girdisi: XDG masaüstü adları %3 diye yazılır (%4 burada büyük-küçük harf fark etmeden geçer; başka programlar yazıldığı gibi okur)</translation>
    </message>
    <message>
        <source>the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; add SwapMouse=1 to [%2] to keep them left-handed</source>
        <translation>fare burada şu an solak kullanıma ayarlı, ama %1 içinde SwapMouse anahtarı yok: onu başlatmak düğmeleri sağlak kullanıma ayarlar; solak kalmaları için [%2] bölümüne SwapMouse=1 ekleyin</translation>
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
        <translation>kullanım: vorlcheck [--plan] [PROFİL]
Seçicinin okuyacağı profili (ya da PROFİL'i) okur, hiçbir şey başlatmaz, hiçbir
şeyi değiştirmez ve seçicinin ne yapacağını yazar. Çıkış durumu: 0 hata kutusu
olmadan başlardı, 1 bir başlatma hata kutusu gösterirdi, 2 profil okunamıyor,
3 hata kutusu olmadan başlardı ama raporda uyarılar var.
  --plan  bunun yerine, geri sayım şimdi bitseydi seçicinin başlatma kaydında
          olacak satırları pid, birim ve zamanlar olmadan yazar.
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
        <translation>Başka bir makine için; bu seçeneklerin her biri yalnızca adını verdiğini değiştirir:
  --desktop AD[:AD...]      XDG_CURRENT_DESKTOP'un adlandıracağı masaüstleri
  --session x11|wayland     oturum türü
  --host AD                 makinenin adı
  --at SS:DD                günün saati
  --power ac|battery        şebeke gücünde ya da pilde
</translation>
    </message>
    <message>
        <source>GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)</source>
        <translation>GNOME'un solak ayarı (org.gnome.desktop.peripherals.mouse)</translation>
    </message>
    <message>
        <source>MATE's mouse setting (org.mate.peripherals-mouse left-handed)</source>
        <translation>MATE'in fare ayarı (org.mate.peripherals-mouse left-handed)</translation>
    </message>
    <message>
        <source>Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)</source>
        <translation>Cinnamon'un fare ayarı (org.cinnamon.desktop.peripherals.mouse left-handed)</translation>
    </message>
    <message>
        <source>Xfce's mouse setting (xfconf pointers)</source>
        <translation>Xfce'nin fare ayarı (xfconf pointers)</translation>
    </message>
    <message>
        <source>LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) and the X server's pointer map now</source>
        <translation>LXQt'nin fare ayarı (session.conf [Mouse] left_handed, LXQt'nin bir sonraki başlangıcında uygulanır) ve şimdiden X sunucusunun düğme eşlemesi</translation>
    </message>
    <message>
        <source>LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) and the X server's pointer map now</source>
        <translation>LXDE'nin fare ayarı (desktop.conf [Mouse] LeftHanded, LXDE'nin bir sonraki başlangıcında uygulanır) ve şimdiden X sunucusunun düğme eşlemesi</translation>
    </message>
    <message>
        <source>KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login</source>
        <translation>KWin'in giriş aygıtları (her işaretçinin leftHanded değeri), bir sonraki oturum açma için Plasma'nın kcminputrc dosyasında saklanır</translation>
    </message>
    <message>
        <source>Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the X server's pointer map now</source>
        <translation>Plasma'nın fare ayarı (kcminputrc [Mouse] XLbInptLeftHanded, Plasma'nın bir sonraki başlangıcında uygulanır) ve şimdiden X sunucusunun düğme eşlemesi</translation>
    </message>
    <message>
        <source>sway's IPC (input type:pointer left_handed)</source>
        <translation>sway'in IPC'si (input type:pointer left_handed)</translation>
    </message>
    <message>
        <source>the X server's pointer map (buttons 1 and 3)</source>
        <translation>X sunucusunun düğme eşlemesi (1 ve 3 numaralı düğmeler)</translation>
    </message>
    <message>
        <source>nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here</source>
        <translation>hiçbir şey: bu Wayland masaüstü bunu ayarlamanın bir yolunu sunmuyor, bu yüzden SwapMouse burada etkisiz</translation>
    </message>
    <message>
        <source>its schema is not installed</source>
        <translation>şeması kurulu değil</translation>
    </message>
    <message>
        <source>no xfconfd answers on the session bus</source>
        <translation>oturum veri yolunda hiçbir xfconfd yanıt vermiyor</translation>
    </message>
    <message>
        <source>the X server lists no pointer device</source>
        <translation>X sunucusu hiçbir işaretleme aygıtı listelemiyor</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>kaynaklar tükendi</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>dosya bulunamadı</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>klasör bulunamadı</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>çok fazla açık dosya</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>erişim reddedildi</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>yeterli bellek yok</translation>
    </message>
    <message>
        <source>not a program this system can run</source>
        <translation>bu sistemin çalıştırabileceği bir program değil</translation>
    </message>
    <message>
        <source>its interpreter or loader is missing</source>
        <translation>yorumlayıcısı ya da yükleyicisi eksik</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>dosya kullanımda</translation>
    </message>
    <message>
        <source>the application that opens it is incomplete</source>
        <translation>onu açan uygulama eksik</translation>
    </message>
    <message>
        <source>no application opens it</source>
        <translation>onu açan bir uygulama yok</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>reddedildi</translation>
    </message>
    <message>
        <source>started</source>
        <translation>başlatıldı</translation>
    </message>
    <message>
        <source>on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike</source>
        <translation>Plasma'da, KWin'in betikleri aracılığıyla: programın pencereleri, yerel ya da X11, göründükçe</translation>
    </message>
    <message>
        <source>on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike</source>
        <translation>GNOME'da, Vorl Boot'un Shell uzantısı aracılığıyla: programın pencereleri, yerel ya da X11, göründükçe</translation>
    </message>
    <message>
        <source>%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions enable %2</source>
        <translation>%1; yerel programları da yerleştiren Vorl Boot Shell uzantısı kurulu ama açık değil: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell extension on: gnome-extensions enable %2</source>
        <translation>%1; yerel programları da yerleştirmek için vorlboot-gnome-shell paketini kurun, yeniden oturum açın ve Shell uzantısını açın: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and X11 alike</source>
        <translation>evet: GNOME'da Vorl Boot'un Shell uzantısı her programın pencerelerini, yerel ya da X11, göründükçe simge durumuna küçültür</translation>
    </message>
    <message>
        <source>yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its scripting</source>
        <translation>evet: Plasma'da KWin, betikleri aracılığıyla her programın pencerelerini, yerel ya da X11, göründükçe simge durumuna küçültür</translation>
    </message>
</context>
</TS>
