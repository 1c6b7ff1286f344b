<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>VorlBoot</name>
    <message>
        <source>Choose one of the following configurations</source>
        <translation>Escolha uma das configurações a seguir</translation>
    </message>
    <message>
        <source>or double click to start immediately</source>
        <translation>ou clique duas vezes para iniciar agora</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Countdown to Startup</source>
        <translation>Contagem regressiva para iniciar</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Tempo restante:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 has no association.
Cannot start program!</source>
        <translation>Nenhum aplicativo está associado a %1.
Não é possível iniciar o programa!</translation>
    </message>
    <message>
        <source>Received error %1 while trying 
to start application %2

Please contact Kestrane Software if the problem persists</source>
        <translation>Erro %1 ao tentar 
iniciar o aplicativo %2

Se o problema persistir, entre em contato com a Kestrane Software</translation>
    </message>
    <message>
        <source>The entry "%1" of configuration "%2" is not of the form Label,"Program Parameters".
Cannot start program!</source>
        <translation>A entrada “%1” da configuração “%2” não está no formato Rótulo,"Programa Parâmetros".
Não é possível iniciar o programa!</translation>
    </message>
    <message>
        <source>usage: vorlboot
Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then
$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0
it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)
and vorlcheck(1).
</source>
        <translation>uso: vorlboot
Mostra as configurações do perfil VORL.INI ($XDG_CONFIG_HOME, depois
$XDG_CONFIG_DIRS), faz a contagem regressiva e inicia a selecionada; com
Countdown=0 ele a inicia na hora. Outros argumentos são ignorados. Veja
vorlboot(1), VORL.INI(5) e vorlcheck(1).
</translation>
    </message>
    <message>
        <source>Range check error.</source>
        <translation>Erro de verificação de intervalo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>executa %1</translation>
    </message>
    <message>
        <source>desktop entry %1</source>
        <translation>entrada de desktop %1</translation>
    </message>
    <message>
        <source>document %1, opened with %2 (%3)</source>
        <translation>documento %1, aberto com %2 (%3)</translation>
    </message>
    <message>
        <source>URI, opened with %1 (%2)</source>
        <translation>URI, aberto com %1 (%2)</translation>
    </message>
    <message>
        <source>arguments:%1</source>
        <translation>argumentos:%1</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>sem argumentos</translation>
    </message>
    <message>
        <source>with:%1</source>
        <translation>com:%1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>sem arquivos</translation>
    </message>
    <message>
        <source>after=window, but no program starts just before it here: nothing to wait for</source>
        <translation>after=window, mas aqui nenhum programa é iniciado logo antes: não há o que esperar</translation>
    </message>
    <message>
        <source>after=window, but the window of the program before it cannot be watched here: nothing to wait for</source>
        <translation>after=window, mas a janela do programa anterior não pode ser observada aqui: não há o que esperar</translation>
    </message>
    <message>
        <source>waits for a system tray (at most %1 s, then starts anyway)</source>
        <translation>espera uma bandeja do sistema (no máximo %1 s; depois inicia assim mesmo)</translation>
    </message>
    <message>
        <source>waits for the network (at most %1 s, then starts anyway)</source>
        <translation>espera a rede (no máximo %1 s; depois inicia assim mesmo)</translation>
    </message>
    <message>
        <source>waits for the first window of the program before it (at most %1 s, then starts anyway)</source>
        <translation>espera a primeira janela do programa anterior (no máximo %1 s; depois inicia assim mesmo)</translation>
    </message>
    <message>
        <source>waits %1 s</source>
        <translation>espera %1 s</translation>
    </message>
    <message>
        <source>then %1 s</source>
        <translation>depois %1 s</translation>
    </message>
    <message>
        <source>minimized</source>
        <translation>minimizado (minimized)</translation>
    </message>
    <message>
        <source>normal (not minimized)</source>
        <translation>normal (não minimizado)</translation>
    </message>
    <message>
        <source>on workspace %1 (%2)</source>
        <translation>no espaço de trabalho %1 (%2)</translation>
    </message>
    <message>
        <source>optional: a missing program is passed over without a box</source>
        <translation>opcional: um programa ausente é ignorado sem caixa de mensagem</translation>
    </message>
    <message>
        <source>(a comment stands on a line of its own, starting with ';': after a value it is part of the value)</source>
        <translation>(um comentário fica numa linha própria, começando com ';': depois de um valor, ele faz parte do valor)</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is unset</source>
        <translation>XDG_CURRENT_DESKTOP não está definida</translation>
    </message>
    <message>
        <source>XDG_CURRENT_DESKTOP is %1</source>
        <translation>XDG_CURRENT_DESKTOP é %1</translation>
    </message>
    <message>
        <source>the kind of session cannot be told</source>
        <translation>não é possível saber o tipo de sessão</translation>
    </message>
    <message>
        <source>the session is %1</source>
        <translation>a sessão é %1</translation>
    </message>
    <message>
        <source>this machine is %1</source>
        <translation>esta máquina é %1</translation>
    </message>
    <message>
        <source>the hour now is %1</source>
        <translation>a hora agora é %1</translation>
    </message>
    <message>
        <source>on mains power</source>
        <translation>na tomada</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>na bateria</translation>
    </message>
    <message>
        <source>%1 holds (%2)</source>
        <translation>%1 vale (%2)</translation>
    </message>
    <message>
        <source>%1 does not hold (%2)</source>
        <translation>%1 não vale (%2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Mouse setting here: %1</source>
        <translation>Configuração do mouse aqui: %1</translation>
    </message>
    <message>
        <source>Started programs here: %1</source>
        <translation>Programas iniciados aqui: %1</translation>
    </message>
    <message>
        <source>%1, but %2: %3</source>
        <translation>%1, mas %2: %3</translation>
    </message>
    <message>
        <source>nothing is set</source>
        <translation>nada é definido</translation>
    </message>
    <message>
        <source>on sway, through its IPC: the program's first new window</source>
        <translation>no sway, pelo seu IPC: a primeira janela nova do programa</translation>
    </message>
    <message>
        <source>on i3, through its IPC: the program's first new window</source>
        <translation>no i3, pelo seu IPC: a primeira janela nova do programa</translation>
    </message>
    <message>
        <source>yes: on i3 the first window of each program goes to the scratchpad (i3's minimised state; scratchpad show brings it back)</source>
        <translation>sim: no i3 a primeira janela de cada programa vai para o scratchpad (o estado minimizado do i3; scratchpad show a traz de volta)</translation>
    </message>
    <message>
        <source>ignored here: there is no X display</source>
        <translation>ignorado aqui: não há tela X</translation>
    </message>
    <message>
        <source>for X11 programs, through Xwayland on %1, where its window manager has workspaces; native Wayland programs are left where they open</source>
        <translation>para programas X11, pelo Xwayland em %1, se o seu gerenciador de janelas tiver espaços de trabalho; programas Wayland nativos ficam onde abrem</translation>
    </message>
    <message>
        <source>where the window manager has workspaces, on the X display %1; ignored elsewhere</source>
        <translation>se o gerenciador de janelas tiver espaços de trabalho, na tela X %1; ignorado nos demais casos</translation>
    </message>
    <message>
        <source>ignored here: no window manager runs on the X display %1, and without one there are no workspaces</source>
        <translation>ignorado aqui: nenhum gerenciador de janelas roda na tela X %1, e sem um não há áreas de trabalho</translation>
    </message>
    <message>
        <source>%1; for native programs, write a rule in the compositor's own settings, matched by the program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, Wayfire's window-rules)</source>
        <translation>%1; para programas nativos, escreva uma regra nas configurações do próprio compositor, pelo app id do programa (por exemplo windowrulev2 do Hyprland, windowRules em rc.xml do labwc, window-rules do Wayfire)</translation>
    </message>
    <message>
        <source>yes, but there is no home folder to keep it in</source>
        <translation>sim, mas não há pasta pessoal onde guardá-la</translation>
    </message>
    <message>
        <source>yes, kept in %1/last: %2</source>
        <translation>sim, guardada em %1/last: %2</translation>
    </message>
    <message>
        <source>nothing usable kept yet</source>
        <translation>nada utilizável guardado ainda</translation>
    </message>
    <message>
        <source>yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad (sway's minimised state)</source>
        <translation>sim: no sway a primeira janela de cada programa, nativo ou X11, vai para o scratchpad (o estado minimizado do sway)</translation>
    </message>
    <message>
        <source>yes, for X11 programs (their first window, through Xwayland on %1); native Wayland programs are left as they are</source>
        <translation>sim, para programas X11 (a primeira janela deles, pelo Xwayland em %1); programas Wayland nativos ficam como estão</translation>
    </message>
    <message>
        <source>yes (the first window of each program, on the X display %1)</source>
        <translation>sim (a primeira janela de cada programa, na tela X %1)</translation>
    </message>
    <message>
        <source>no: no window manager runs on the X display %1, and without one no window can be minimised</source>
        <translation>não: nenhum gerenciador de janelas está em execução na tela X %1, e sem ele nenhuma janela pode ser minimizada</translation>
    </message>
    <message>
        <source>no: %2, the window manager on the X display %1, has no minimised state, so the programs start as they are</source>
        <translation>não: %2, o gerenciador de janelas da tela X %1, não tem estado minimizado, então os programas iniciam como estão</translation>
    </message>
    <message>
        <source>yes, but no program is started minimised here: there is no X display, and native Wayland programs are left as they are</source>
        <translation>sim, mas aqui nenhum programa é iniciado minimizado: não há tela X, e programas Wayland nativos ficam como estão</translation>
    </message>
    <message>
        <source>yes, but no program can be started minimised here (no X display)</source>
        <translation>sim, mas aqui nenhum programa pode ser iniciado minimizado (não há tela X)</translation>
    </message>
    <message>
        <source>no unit of their own (no session bus answers)</source>
        <translation>sem unidade própria (nenhum barramento de sessão responde)</translation>
    </message>
    <message>
        <source>each in a unit of its own (%1 under app.slice)</source>
        <translation>cada um em uma unidade própria (%1 sob app.slice)</translation>
    </message>
    <message>
        <source>no unit of their own (no systemd user manager on the session bus)</source>
        <translation>sem unidade própria (não há gerenciador de usuário do systemd no barramento de sessão)</translation>
    </message>
    <message>
        <source>%1 in [%2] is %3, which is not a number: the default is taken, as if the key were not there</source>
        <translation>%1 em [%2] é %3, que não é um número: vale o padrão, como se a chave não existisse</translation>
    </message>
    <message>
        <source>Configuration %1</source>
        <translation>Configuração %1</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(padrão)</translation>
    </message>
    <message>
        <source>(selected at start, not listed)</source>
        <translation>(selecionada no início, fora da lista)</translation>
    </message>
    <message>
        <source>(Common, started after every choice)</source>
        <translation>(Common, iniciada após cada escolha)</translation>
    </message>
    <message>
        <source>mouse buttons swapped</source>
        <translation>botões do mouse trocados</translation>
    </message>
    <message>
        <source>mouse buttons normal</source>
        <translation>botões do mouse normais</translation>
    </message>
    <message>
        <source>mouse buttons left as they are</source>
        <translation>botões do mouse deixados como estão</translation>
    </message>
    <message>
        <source>the profile holds no section: every setting takes its default, and the mouse buttons are left as they are</source>
        <translation>o perfil não contém nenhuma seção: cada configuração assume o valor padrão e os botões do mouse ficam como estão</translation>
    </message>
    <message>
        <source>(no such section: nothing is started)</source>
        <translation>(seção inexistente: nada é iniciado)</translation>
    </message>
    <message>
        <source>(no entries)</source>
        <translation>(nenhuma entrada)</translation>
    </message>
    <message>
        <source>key %1 of %2 is read as SwapMouse, but only %3 spelled so is left out of the entries: it is also taken as a launch entry</source>
        <translation>a chave %1 de %2 é lida como SwapMouse, mas só %3 escrita assim fica fora das entradas: ela também é tomada como entrada de início</translation>
    </message>
    <message>
        <source>the entries of %1 do not all fit into the %5-byte key list: %2 of %3 are read; the first left out is %4</source>
        <translation>as entradas de %1 não cabem todas na lista de chaves de %5 bytes: %2 de %3 são lidas; a primeira deixada de fora é %4</translation>
    </message>
    <message>
        <source>the configurations do not all fit into the %4-byte key list: %1 of %2 are read; the first left out is %3</source>
        <translation>as configurações não cabem todas na lista de chaves de %4 bytes: %1 de %2 são lidas; a primeira deixada de fora é %3</translation>
    </message>
    <message numerus="yes">
        <source>entry %1 of %2 is %n bytes long and is cut to %3</source>
        <translation>
            <numerusform>a entrada %1 de %2 tem %n byte e é cortada em %3</numerusform>
            <numerusform>a entrada %1 de %2 tem %n bytes e é cortada em %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the configuration name under key %1 is %n bytes long and is cut to %2</source>
        <translation>
            <numerusform>o nome de configuração sob a chave %1 tem %n byte e é cortado em %2</numerusform>
            <numerusform>o nome de configuração sob a chave %1 tem %n bytes e é cortado em %2</numerusform>
        </translation>
    </message>
    <message>
        <source>NONE, skipped</source>
        <translation>NONE, ignorada</translation>
    </message>
    <message>
        <source>not started; error box:</source>
        <translation>não iniciada; caixa de erro:</translation>
    </message>
    <message>
        <source>entry %1 of %2 is malformed</source>
        <translation>a entrada %1 de %2 está malformada</translation>
    </message>
    <message>
        <source>options: %1</source>
        <translation>opções: %1</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is no option; the chooser passes it over</source>
        <translation>entrada %1 de %2: %3 não é uma opção; o seletor a ignora</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is out of range (delay and timeout 0 to %4, workspace 1 to %5); the chooser passes it over</source>
        <translation>entrada %1 de %2: %3 está fora do intervalo (delay e timeout de 0 a %4, workspace de 1 a %5); o seletor a ignora</translation>
    </message>
    <message>
        <source>entry %1 of %2: the value of %3 cannot be read (desktop=, not-desktop= and host= take names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac): the chooser leaves the condition out, so the entry starts everywhere</source>
        <translation>entrada %1 de %2: o valor de %3 não pode ser lido (desktop=, not-desktop= e host= recebem nomes separados por ';', session= x11 ou wayland, hours= H1-H2 com H de 0 a 24, power= ac): o seletor deixa a condição de lado, então a entrada inicia em qualquer lugar</translation>
    </message>
    <message>
        <source>entry %1 of %2: %3 is an empty span of hours: the entry never starts</source>
        <translation>entrada %1 de %2: %3 é um intervalo de horas vazio: a entrada nunca é iniciada</translation>
    </message>
    <message>
        <source>conditions: %1</source>
        <translation>condições: %1</translation>
    </message>
    <message>
        <source>passed over here and now: %1 does not hold</source>
        <translation>ignorada aqui e agora: %1 não vale</translation>
    </message>
    <message>
        <source>result %1 (%2); optional, so passed over at once, without a box</source>
        <translation>resultado %1 (%2); opcional, então ignorada na hora, sem caixa</translation>
    </message>
    <message>
        <source>result %1 (%2); error box:</source>
        <translation>resultado %1 (%2); caixa de erro:</translation>
    </message>
    <message>
        <source>entry %1 of %2 starts %3, which the session's autostart entry %4 starts too: it would run twice</source>
        <translation>a entrada %1 de %2 inicia %3, que a entrada de início automático %4 da sessão também inicia: ele rodaria duas vezes</translation>
    </message>
    <message numerus="yes">
        <source>key %1 stands %n times in [%2]; only the first value is read</source>
        <translation>
            <numerusform>a chave %1 aparece %n vez em [%2]; só o primeiro valor é lido</numerusform>
            <numerusform>a chave %1 aparece %n vezes em [%2]; só o primeiro valor é lido</numerusform>
        </translation>
    </message>
    <message>
        <source>the profile belongs to another user (uid %1)</source>
        <translation>o perfil pertence a outro usuário (uid %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 belongs to another user (uid %2)</source>
        <translation>a pasta do perfil %1 pertence a outro usuário (uid %2)</translation>
    </message>
    <message>
        <source>the profile can be written by other users (mode %1)</source>
        <translation>outros usuários podem gravar no perfil (modo %1)</translation>
    </message>
    <message>
        <source>the profile's folder %1 can be written by other users (mode %2)</source>
        <translation>outros usuários podem gravar na pasta do perfil %1 (modo %2)</translation>
    </message>
    <message>
        <source>a symbolic link that loops</source>
        <translation>um link simbólico em laço</translation>
    </message>
    <message>
        <source>in a folder you may not enter</source>
        <translation>numa pasta em que você não pode entrar</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the most a profile may be</source>
        <translation>maior que %1 MiB, o máximo que um perfil pode ter</translation>
    </message>
    <message>
        <source>a file you may not read</source>
        <translation>um arquivo que você não pode ler</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lido</translation>
    </message>
    <message>
        <source>Looked for the profile in:</source>
        <translation>O perfil foi procurado em:</translation>
    </message>
    <message>
        <source>No profile found: the chooser would count down from 10 over an empty list.</source>
        <translation>Nenhum perfil encontrado: o seletor faria a contagem regressiva a partir de 10 sobre uma lista vazia.</translation>
    </message>
    <message>
        <source>To make one, start from the example:</source>
        <translation>Para criar um, comece pelo exemplo:</translation>
    </message>
    <message>
        <source>then edit it and run vorlcheck again.</source>
        <translation>depois edite-o e execute o vorlcheck de novo.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Não é possível ler %1: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>The kept choice %1 is no row now: Default stands.</source>
        <translation>A escolha guardada %1 não é mais uma linha: vale Default.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>&lt;- highlighted</source>
        <translation>&lt;- destacada</translation>
    </message>
    <message>
        <source>Selected at start: %1</source>
        <translation>Selecionada no início: %1</translation>
    </message>
    <message>
        <source>(the last choice)</source>
        <translation>(a última escolha)</translation>
    </message>
    <message>
        <source>Default %1 is also Common: its programs start twice when nobody chooses</source>
        <translation>Default %1 também é Common: seus programas iniciam duas vezes quando ninguém escolhe</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts</source>
        <translation>não há Default: a primeira linha fica destacada, mas quando a contagem termina nenhuma configuração é iniciada</translation>
    </message>
    <message>
        <source>there is no Default: the first row is highlighted, but when the count ends no configuration starts (only Common)</source>
        <translation>não há Default: a primeira linha fica destacada, mas quando a contagem termina nenhuma configuração é iniciada (só Common)</translation>
    </message>
    <message>
        <source>to start one, add Default=NAME to [Options], for example Default=%1</source>
        <translation>para iniciar uma, adicione Default=NAME em [Options], por exemplo Default=%1</translation>
    </message>
    <message>
        <source>Default %1 matches no row; waiting starts it all the same</source>
        <translation>Default %1 não corresponde a nenhuma linha; esperando, ela é iniciada mesmo assim</translation>
    </message>
    <message>
        <source>Common %1 has no section: nothing is started after a choice</source>
        <translation>Common %1 não tem seção: nada é iniciado após uma escolha</translation>
    </message>
    <message>
        <source>[Configurations] names %1, which has no section</source>
        <translation>[Configurations] cita %1, que não tem seção</translation>
    </message>
    <message>
        <source>section %1 is named by no row of [Configurations], nor by Default or Common: it is never started</source>
        <translation>a seção %1 não é citada por nenhuma linha de [Configurations], nem por Default ou Common: ela nunca é iniciada</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avisos:</translation>
    </message>
    <message>
        <source>A start would show an error box.</source>
        <translation>Um início mostraria uma caixa de erro.</translation>
    </message>
    <message>
        <source>It would start without an error box.</source>
        <translation>Iniciaria sem caixa de erro.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>the profile is not UTF-8 (line %1 is the first that is not): names and programs with such bytes may not show or start as written; save it as UTF-8</source>
        <translation>o perfil não está em UTF-8 (a linha %1 é a primeira que não está): nomes e programas com esses bytes podem não aparecer ou iniciar como escritos; salve-o em UTF-8</translation>
    </message>
    <message>
        <source>Countdown %1 is outside 0 to 65535</source>
        <translation>Countdown %1 está fora de 0 a 65535</translation>
    </message>
    <message>
        <source>The chooser shows "Range check error." and then an empty window that starts nothing.</source>
        <translation>O seletor mostra “Erro de verificação de intervalo.” e depois uma janela vazia que não inicia nada.</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts</source>
        <translation>Default %1 não corresponde a nenhuma linha nem nomeia uma seção: quando a contagem termina, nenhuma configuração é iniciada</translation>
    </message>
    <message>
        <source>Default %1 matches no row and names no section: when the count ends no configuration starts (only Common)</source>
        <translation>Default %1 não corresponde a nenhuma linha nem nomeia uma seção: quando a contagem termina, nenhuma configuração é iniciada (só Common)</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts nothing</source>
        <translation>não há linhas nem Default: a janela faz a contagem sobre uma lista vazia e depois não inicia nada</translation>
    </message>
    <message>
        <source>there are no rows and no Default: the window counts down over an empty list and then starts only Common</source>
        <translation>não há linhas nem Default: a janela faz a contagem sobre uma lista vazia e depois inicia só Common</translation>
    </message>
    <message>
        <source>[Options] has no key %1: the chooser does not read it</source>
        <translation>[Options] não tem a chave %1: o seletor não a lê</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>você quis dizer %1?</translation>
    </message>
    <message>
        <source>entry %1 of %2: XDG desktop names are written %3 (%4 is taken in any case here; other programs read it as written)</source>
        <translation>entrada %1 de %2: o XDG escreve os nomes de ambiente %3 (%4 vale aqui em maiúsculas ou minúsculas; outros programas o leem como está escrito)</translation>
    </message>
    <message>
        <source>the mouse is set left-handed here now, but %1 has no SwapMouse key: starting it sets the buttons right-handed; add SwapMouse=1 to [%2] to keep them left-handed</source>
        <translation>o mouse está configurado agora aqui para canhotos, mas %1 não tem a chave SwapMouse: iniciá-la deixa os botões para destros; adicione SwapMouse=1 a [%2] para mantê-los para canhotos</translation>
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
        <translation>uso: vorlcheck [--plan] [PERFIL]
Lê o perfil que o seletor leria (ou PERFIL), não inicia nada, não altera nada
e mostra o que o seletor faria. Status de saída: 0 iniciaria sem caixa de erro,
1 um início mostraria uma, 2 o perfil não pode ser lido,
3 iniciaria sem caixa de erro, mas o relatório tem avisos.
  --plan  mostra em vez disso as linhas que o registro de início do seletor
          teria se a contagem acabasse agora, sem pids, unidades e horários.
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
        <translation>Para outra máquina; cada uma destas opções substitui apenas o que nomeia:
  --desktop NOME[:NOME...]  os ambientes que XDG_CURRENT_DESKTOP nomearia
  --session x11|wayland     o tipo de sessão
  --host NOME               o nome da máquina
  --at HH:MM                a hora do dia
  --power ac|battery        na tomada ou na bateria
</translation>
    </message>
    <message>
        <source>GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)</source>
        <translation>a configuração para canhotos do GNOME (org.gnome.desktop.peripherals.mouse)</translation>
    </message>
    <message>
        <source>MATE's mouse setting (org.mate.peripherals-mouse left-handed)</source>
        <translation>a configuração do mouse do MATE (org.mate.peripherals-mouse left-handed)</translation>
    </message>
    <message>
        <source>Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)</source>
        <translation>a configuração do mouse do Cinnamon (org.cinnamon.desktop.peripherals.mouse left-handed)</translation>
    </message>
    <message>
        <source>Xfce's mouse setting (xfconf pointers)</source>
        <translation>a configuração do mouse do Xfce (xfconf pointers)</translation>
    </message>
    <message>
        <source>LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) and the X server's pointer map now</source>
        <translation>a configuração do mouse do LXQt (session.conf [Mouse] left_handed, aplicada no próximo início do LXQt) e, já agora, o mapa de botões do servidor X</translation>
    </message>
    <message>
        <source>LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) and the X server's pointer map now</source>
        <translation>a configuração do mouse do LXDE (desktop.conf [Mouse] LeftHanded, aplicada no próximo início do LXDE) e, já agora, o mapa de botões do servidor X</translation>
    </message>
    <message>
        <source>KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login</source>
        <translation>os dispositivos de entrada do KWin (leftHanded de cada ponteiro), guardado no kcminputrc do Plasma para o próximo login</translation>
    </message>
    <message>
        <source>Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the X server's pointer map now</source>
        <translation>a configuração do mouse do Plasma (kcminputrc [Mouse] XLbInptLeftHanded, aplicada no próximo início do Plasma) e, já agora, o mapa de botões do servidor X</translation>
    </message>
    <message>
        <source>sway's IPC (input type:pointer left_handed)</source>
        <translation>o IPC do sway (input type:pointer left_handed)</translation>
    </message>
    <message>
        <source>the X server's pointer map (buttons 1 and 3)</source>
        <translation>o mapa de botões do servidor X (botões 1 e 3)</translation>
    </message>
    <message>
        <source>nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here</source>
        <translation>nada: este desktop Wayland não oferece meio de defini-la, então SwapMouse não tem efeito aqui</translation>
    </message>
    <message>
        <source>its schema is not installed</source>
        <translation>o esquema dela não está instalado</translation>
    </message>
    <message>
        <source>no xfconfd answers on the session bus</source>
        <translation>nenhum xfconfd responde no barramento de sessão</translation>
    </message>
    <message>
        <source>the X server lists no pointer device</source>
        <translation>o servidor X não lista nenhum dispositivo apontador</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>sem recursos</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>pasta não encontrada</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>arquivos abertos demais</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>acesso negado</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>not a program this system can run</source>
        <translation>não é um programa que este sistema possa executar</translation>
    </message>
    <message>
        <source>its interpreter or loader is missing</source>
        <translation>falta o interpretador ou carregador dele</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>o arquivo está em uso</translation>
    </message>
    <message>
        <source>the application that opens it is incomplete</source>
        <translation>o aplicativo que o abre está incompleto</translation>
    </message>
    <message>
        <source>no application opens it</source>
        <translation>nenhum aplicativo o abre</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>recusado</translation>
    </message>
    <message>
        <source>started</source>
        <translation>iniciado</translation>
    </message>
    <message>
        <source>on Plasma, through KWin's scripting: the program's windows as they appear, native and X11 alike</source>
        <translation>no Plasma, pelos scripts do KWin: as janelas do programa à medida que aparecem, nativas ou X11</translation>
    </message>
    <message>
        <source>on GNOME, through the Vorl Boot Shell extension: the program's windows as they appear, native and X11 alike</source>
        <translation>no GNOME, pela extensão do Shell do Vorl Boot: as janelas do programa à medida que aparecem, nativas ou X11</translation>
    </message>
    <message>
        <source>%1; the Vorl Boot Shell extension, which places native programs too, is installed but not on: gnome-extensions enable %2</source>
        <translation>%1; a extensão do Shell do Vorl Boot, que também posiciona programas nativos, está instalada mas não ativada: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>%1; to place native programs too, install the package vorlboot-gnome-shell, log in again and turn its Shell extension on: gnome-extensions enable %2</source>
        <translation>%1; para posicionar também programas nativos, instale o pacote vorlboot-gnome-shell, entre de novo na sessão e ative a extensão do Shell: gnome-extensions enable %2</translation>
    </message>
    <message>
        <source>yes: on GNOME the Vorl Boot Shell extension minimises the windows of each program as they appear, native and X11 alike</source>
        <translation>sim: no GNOME a extensão do Shell do Vorl Boot minimiza as janelas de cada programa à medida que aparecem, nativas ou X11</translation>
    </message>
    <message>
        <source>yes: on Plasma KWin minimises the windows of each program as they appear, native and X11 alike, through its scripting</source>
        <translation>sim: no Plasma o KWin minimiza pelos seus scripts as janelas de cada programa à medida que aparecem, nativas ou X11</translation>
    </message>
</context>
</TS>
