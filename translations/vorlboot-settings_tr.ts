<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>vorlboot-settings</name>
    <message>
        <source> s</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ekle…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;Remember the last choice</source>
        <translation>Son seçimi &amp;hatırla</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Kay&amp;det</translation>
    </message>
    <message>
        <source>A configuration's name is one line of at most 255 bytes, not empty.</source>
        <translation>Bir yapılandırmanın adı en çok 255 baytlık, boş olmayan tek bir satırdır.</translation>
    </message>
    <message>
        <source>Add a configuration</source>
        <translation>Yapılandırma ekle</translation>
    </message>
    <message>
        <source>Co&amp;mmon:</source>
        <translation>&amp;Ortak:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Ortak</translation>
    </message>
    <message>
        <source>Confi&amp;gurations, in the order the chooser lists them:</source>
        <translation>&amp;Yapılandırmalar, seçicinin sıralamasıyla:</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Yapılandırmalar</translation>
    </message>
    <message>
        <source>Count&amp;down:</source>
        <translation>&amp;Geri sayım:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Geri sayım</translation>
    </message>
    <message>
        <source>De&amp;fault:</source>
        <translation>&amp;Varsayılan:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Yuk&amp;arı taşı</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Aşağı &amp;taşı</translation>
    </message>
    <message>
        <source>Name of the configuration:</source>
        <translation>Yapılandırmanın adı:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Profile: %1, from %2 until it is saved</source>
        <translation>Profil: %1, kaydedilene dek %2 kaynaklı</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Yeniden a&amp;dlandır…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Kaldı&amp;r</translation>
    </message>
    <message>
        <source>Remove "%1" and the programs it starts?</source>
        <translation>“%1” ve başlattığı programlar kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Remove the configuration</source>
        <translation>Yapılandırmayı kaldır</translation>
    </message>
    <message>
        <source>Rename the configuration</source>
        <translation>Yapılandırmayı yeniden adlandır</translation>
    </message>
    <message>
        <source>Save the changes to the profile?</source>
        <translation>Profildeki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Show the &amp;Pause button</source>
        <translation>&amp;Duraklat düğmesini göster</translation>
    </message>
    <message>
        <source>Start programs m&amp;inimised</source>
        <translation>Programları s&amp;imge durumunda başlat</translation>
    </message>
    <message>
        <source>Swap the m&amp;ouse buttons</source>
        <translation>Fare &amp;düğmelerini değiştir</translation>
    </message>
    <message>
        <source>The profile is left as it is: %1.</source>
        <translation>Profil olduğu gibi bırakıldı: %1.</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Profil kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>Vorl Boot Settings</source>
        <translation>Vorl Boot Ayarları</translation>
    </message>
    <message>
        <source>ShowPause</source>
        <translation>Duraklat düğmesini göster</translation>
    </message>
    <message>
        <source>StartMinimized</source>
        <translation>Simge durumunda başlat</translation>
    </message>
    <message>
        <source>RememberLast</source>
        <translation>Son seçimi hatırla</translation>
    </message>
    <message>
        <source>SwapMouse</source>
        <translation>Fare düğmelerini değiştir</translation>
    </message>
    <message>
        <source>"%1" cannot be read: the chooser passes it over.</source>
        <translation>“%1” okunamıyor: seçici onu atlar.</translation>
    </message>
    <message>
        <source>"%1" is no option: the chooser passes it over.</source>
        <translation>“%1” bir seçenek değil: seçici onu atlar.</translation>
    </message>
    <message>
        <source>"%1" is out of range: the chooser passes it over.</source>
        <translation>“%1” aralık dışında: seçici onu atlar.</translation>
    </message>
    <message>
        <source>&amp;Application:</source>
        <translation>&amp;Uygulama:</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>Düz&amp;enle…</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Anahtar:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etiket:</translation>
    </message>
    <message>
        <source>&amp;Options and conditions:</source>
        <translation>&amp;Seçenekler ve koşullar:</translation>
    </message>
    <message>
        <source>&amp;Program and parameters:</source>
        <translation>&amp;Program ve parametreler:</translation>
    </message>
    <message>
        <source>&amp;Type a command…</source>
        <translation>Komu&amp;t yaz…</translation>
    </message>
    <message>
        <source>Add a program</source>
        <translation>Program ekle</translation>
    </message>
    <message>
        <source>Add an app&amp;lication…</source>
        <translation>Uygu&amp;lama ekle…</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Uygulama ekle</translation>
    </message>
    <message>
        <source>An entry is one line.</source>
        <translation>Bir girdi tek satırdır.</translation>
    </message>
    <message>
        <source>Edit the program</source>
        <translation>Programı düzenle</translation>
    </message>
    <message>
        <source>It is longer than 255 bytes: the chooser reads only the first 255.</source>
        <translation>255 bayttan uzun: seçici yalnızca ilk 255 baytı okur.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Anahtar</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programlar</translation>
    </message>
    <message>
        <source>Programs of the configuration, in start order (Alt+Up and Alt+Down move one):</source>
        <translation>Yapılandırmanın programları, başlatma sırasıyla (Alt+Yukarı ve Alt+Aşağı birini taşır):</translation>
    </message>
    <message>
        <source>Remove t&amp;his program</source>
        <translation>Bu programı kaldır (&amp;h)</translation>
    </message>
    <message>
        <source>The chooser starts this entry as written.</source>
        <translation>Seçici bu girdiyi yazıldığı gibi başlatır.</translation>
    </message>
    <message>
        <source>The key is a name without '=', not SwapMouse.</source>
        <translation>Anahtar, “=” içermeyen ve SwapMouse olmayan bir addır.</translation>
    </message>
    <message>
        <source>The label may not hold a comma.</source>
        <translation>Etiket virgül içeremez.</translation>
    </message>
    <message>
        <source>There is no program to start.</source>
        <translation>Başlatılacak program yok.</translation>
    </message>
    <message>
        <source>for example: after=network delay=5 minimized optional desktop=GNOME</source>
        <translation>örneğin: after=network delay=5 minimized optional desktop=GNOME</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Uyarılar</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Warnings of vorlchec&amp;k</source>
        <translation>vorlchec&amp;k uyarıları</translation>
    </message>
    <message>
        <source>Plan of a dou&amp;ble click on the selected configuration</source>
        <translation>Seçili yapılandırmaya çift tıklamanın planı (&amp;b)</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>Uyarı yok.</translation>
    </message>
    <message>
        <source>"%1" was not started then.</source>
        <translation>“%1” o zaman başlatılmadı.</translation>
    </message>
    <message>
        <source>%1: did not run</source>
        <translation>%1: çalışmadı</translation>
    </message>
    <message>
        <source>%1: not of the form Label,"Program Parameters"</source>
        <translation>%1: Label,"Program Parametreler" biçiminde değil</translation>
    </message>
    <message>
        <source>%1: passed over, being optional and its program not there (result %2, %3)</source>
        <translation>%1: atlandı, isteğe bağlı ve programı yok (sonuç %2, %3)</translation>
    </message>
    <message>
        <source>%1: passed over, its value being NONE</source>
        <translation>%1: atlandı, değeri NONE</translation>
    </message>
    <message>
        <source>%1: passed over, since %2 does not hold</source>
        <translation>%1: atlandı, çünkü %2 geçerli değil</translation>
    </message>
    <message>
        <source>%1: refused with result %2 (%3); the box said: %4</source>
        <translation>%1: %2 sonucuyla reddedildi (%3); kutu şunu dedi: %4</translation>
    </message>
    <message>
        <source>%1: started at %2, by the desktop</source>
        <translation>%1: %2 tarihinde masaüstü tarafından başlatıldı</translation>
    </message>
    <message>
        <source>%1: started at %2, pid %3</source>
        <translation>%1: %2 tarihinde başlatıldı, PID %3</translation>
    </message>
    <message>
        <source>Last start</source>
        <translation>Son başlatma</translation>
    </message>
    <message>
        <source>Last start: %1, of "%2"</source>
        <translation>Son başlatma: %1, “%2”</translation>
    </message>
    <message>
        <source>No start has been kept yet.</source>
        <translation>Henüz saklanan bir başlatma yok.</translation>
    </message>
    <message>
        <source>did not wait for %1: %2</source>
        <translation>%1 beklenmedi: %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2</source>
        <translation>%2 için %1 ms beklendi</translation>
    </message>
    <message>
        <source>waited %1 ms for %2, which did not come</source>
        <translation>%2 için %1 ms beklendi, gelmedi</translation>
    </message>
    <message>
        <source>waited its delay of %1 ms</source>
        <translation>%1 ms gecikmesi beklendi</translation>
    </message>
    <message>
        <source>&amp;Turn them off in the session's autostart, for this user</source>
        <translation>Bu kullanıcı için oturumun otomatik başlatmasında kapa&amp;t</translation>
    </message>
    <message>
        <source>Add from autostart</source>
        <translation>Otomatik başlatmadan ekle</translation>
    </message>
    <message>
        <source>Add from autostart…</source>
        <translation>Otomatik başlatmadan ekle…</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>Eklendi: %1.</translation>
    </message>
    <message>
        <source>Autostart programs</source>
        <translation>Otomatik başlatma programları</translation>
    </message>
    <message>
        <source>Not turned off: %1.</source>
        <translation>Kapatılmadı: %1.</translation>
    </message>
    <message>
        <source>The session starts no autostart programs.</source>
        <translation>Oturum hiçbir otomatik başlatma programı başlatmıyor.</translation>
    </message>
    <message>
        <source>The session's autostart &amp;programs to add:</source>
        <translation>Oturumun otomatik başlatmasından eklenecek &amp;programlar:</translation>
    </message>
    <message>
        <source>Turn them off in the session's autostart</source>
        <translation>Oturumun otomatik başlatmasında kapat</translation>
    </message>
    <message>
        <source>Turned off in the session's autostart: %1.</source>
        <translation>Oturumun otomatik başlatmasında kapatıldı: %1.</translation>
    </message>
</context>
</TS>
