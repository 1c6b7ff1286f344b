<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>vorlboot-settings</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Adicionar…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Remember the last choice</source>
        <translation>&amp;Lembrar a última escolha</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>A configuration's name is one line of at most 255 bytes, not empty.</source>
        <translation>O nome de uma configuração é uma linha de no máximo 255 bytes, não vazia.</translation>
    </message>
    <message>
        <source>Add a configuration</source>
        <translation>Adicionar uma configuração</translation>
    </message>
    <message>
        <source>Co&amp;mmon:</source>
        <translation>Co&amp;mum:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Comum</translation>
    </message>
    <message>
        <source>Confi&amp;gurations, in the order the chooser lists them:</source>
        <translation>Confi&amp;gurações, na ordem do seletor:</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Count&amp;down:</source>
        <translation>Contagem &amp;regressiva:</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>De&amp;fault:</source>
        <translation>&amp;Padrão:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>&amp;Descer</translation>
    </message>
    <message>
        <source>Name of the configuration:</source>
        <translation>Nome da configuração:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>Profile: %1, from %2 until it is saved</source>
        <translation>Perfil: %1, de %2 até ser salvo</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Re&amp;nomear…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Remo&amp;ver</translation>
    </message>
    <message>
        <source>Remove "%1" and the programs it starts?</source>
        <translation>Remover “%1” e os programas que ela inicia?</translation>
    </message>
    <message>
        <source>Remove the configuration</source>
        <translation>Remover a configuração</translation>
    </message>
    <message>
        <source>Rename the configuration</source>
        <translation>Renomear a configuração</translation>
    </message>
    <message>
        <source>Save the changes to the profile?</source>
        <translation>Salvar as alterações do perfil?</translation>
    </message>
    <message>
        <source>Show the &amp;Pause button</source>
        <translation>Mostrar o botão Pa&amp;usa</translation>
    </message>
    <message>
        <source>Start programs m&amp;inimised</source>
        <translation>Iniciar programas m&amp;inimizados</translation>
    </message>
    <message>
        <source>Swap the m&amp;ouse buttons</source>
        <translation>Trocar os b&amp;otões do mouse</translation>
    </message>
    <message>
        <source>The profile is left as it is: %1.</source>
        <translation>O perfil fica como está: %1.</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>O perfil não foi salvo: %1</translation>
    </message>
    <message>
        <source>Vorl Boot Settings</source>
        <translation>Configurações do Vorl Boot</translation>
    </message>
    <message>
        <source>ShowPause</source>
        <translation>Mostrar o botão Pausa</translation>
    </message>
    <message>
        <source>StartMinimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>RememberLast</source>
        <translation>Lembrar a última escolha</translation>
    </message>
    <message>
        <source>SwapMouse</source>
        <translation>Trocar os botões do mouse</translation>
    </message>
    <message>
        <source>"%1" cannot be read: the chooser passes it over.</source>
        <translation>“%1” não pode ser lido: o seletor o ignora.</translation>
    </message>
    <message>
        <source>"%1" is no option: the chooser passes it over.</source>
        <translation>“%1” não é uma opção: o seletor o ignora.</translation>
    </message>
    <message>
        <source>"%1" is out of range: the chooser passes it over.</source>
        <translation>“%1” está fora do intervalo: o seletor o ignora.</translation>
    </message>
    <message>
        <source>&amp;Application:</source>
        <translation>&amp;Aplicativo:</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Editar…</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>C&amp;have:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Rótulo:</translation>
    </message>
    <message>
        <source>&amp;Options and conditions:</source>
        <translation>&amp;Opções e condições:</translation>
    </message>
    <message>
        <source>&amp;Program and parameters:</source>
        <translation>&amp;Programa e parâmetros:</translation>
    </message>
    <message>
        <source>&amp;Type a command…</source>
        <translation>Digi&amp;tar um comando…</translation>
    </message>
    <message>
        <source>Add a program</source>
        <translation>Adicionar um programa</translation>
    </message>
    <message>
        <source>Add an app&amp;lication…</source>
        <translation>Adicionar um ap&amp;licativo…</translation>
    </message>
    <message>
        <source>Add an application</source>
        <translation>Adicionar um aplicativo</translation>
    </message>
    <message>
        <source>An entry is one line.</source>
        <translation>Uma entrada é uma linha só.</translation>
    </message>
    <message>
        <source>Edit the program</source>
        <translation>Editar o programa</translation>
    </message>
    <message>
        <source>It is longer than 255 bytes: the chooser reads only the first 255.</source>
        <translation>Tem mais de 255 bytes: o seletor lê apenas os primeiros 255.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Programs of the configuration, in start order (Alt+Up and Alt+Down move one):</source>
        <translation>Programas da configuração, na ordem de início (Alt+Cima e Alt+Baixo movem um):</translation>
    </message>
    <message>
        <source>Remove t&amp;his program</source>
        <translation>Remover este programa (&amp;h)</translation>
    </message>
    <message>
        <source>The chooser starts this entry as written.</source>
        <translation>O seletor inicia esta entrada como está escrita.</translation>
    </message>
    <message>
        <source>The key is a name without '=', not SwapMouse.</source>
        <translation>A chave é um nome sem “=”, diferente de SwapMouse.</translation>
    </message>
    <message>
        <source>The label may not hold a comma.</source>
        <translation>O rótulo não pode conter vírgula.</translation>
    </message>
    <message>
        <source>There is no program to start.</source>
        <translation>Não há programa para iniciar.</translation>
    </message>
    <message>
        <source>for example: after=network delay=5 minimized optional desktop=GNOME</source>
        <translation>por exemplo: after=network delay=5 minimized optional desktop=GNOME</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Warnings of vorlchec&amp;k</source>
        <translation>Avisos do vorlchec&amp;k</translation>
    </message>
    <message>
        <source>Plan of a dou&amp;ble click on the selected configuration</source>
        <translation>Plano de um clique duplo na configuração escolhida (&amp;b)</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>Nenhum aviso.</translation>
    </message>
    <message>
        <source>"%1" was not started then.</source>
        <translation>“%1” não foi iniciada então.</translation>
    </message>
    <message>
        <source>%1: did not run</source>
        <translation>%1: não foi executado</translation>
    </message>
    <message>
        <source>%1: not of the form Label,"Program Parameters"</source>
        <translation>%1: não está na forma Label,"Programa Parâmetros"</translation>
    </message>
    <message>
        <source>%1: passed over, being optional and its program not there (result %2, %3)</source>
        <translation>%1: ignorado, por ser opcional e seu programa não existir (resultado %2, %3)</translation>
    </message>
    <message>
        <source>%1: passed over, its value being NONE</source>
        <translation>%1: ignorado, por seu valor ser NONE</translation>
    </message>
    <message>
        <source>%1: passed over, since %2 does not hold</source>
        <translation>%1: ignorado, pois %2 não vale</translation>
    </message>
    <message>
        <source>%1: refused with result %2 (%3); the box said: %4</source>
        <translation>%1: recusado com o resultado %2 (%3); a caixa dizia: %4</translation>
    </message>
    <message>
        <source>%1: started at %2, by the desktop</source>
        <translation>%1: iniciado em %2, pelo ambiente</translation>
    </message>
    <message>
        <source>%1: started at %2, pid %3</source>
        <translation>%1: iniciado em %2, PID %3</translation>
    </message>
    <message>
        <source>Last start</source>
        <translation>Último início</translation>
    </message>
    <message>
        <source>Last start: %1, of "%2"</source>
        <translation>Último início: %1, de “%2”</translation>
    </message>
    <message>
        <source>No start has been kept yet.</source>
        <translation>Nenhum início foi guardado ainda.</translation>
    </message>
    <message>
        <source>did not wait for %1: %2</source>
        <translation>não esperou por %1: %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2</source>
        <translation>esperou %1 ms por %2</translation>
    </message>
    <message>
        <source>waited %1 ms for %2, which did not come</source>
        <translation>esperou %1 ms por %2, que não veio</translation>
    </message>
    <message>
        <source>waited its delay of %1 ms</source>
        <translation>esperou seu atraso de %1 ms</translation>
    </message>
    <message>
        <source>&amp;Turn them off in the session's autostart, for this user</source>
        <translation>Desa&amp;tivá-los na inicialização automática da sessão, para este usuário</translation>
    </message>
    <message>
        <source>Add from autostart</source>
        <translation>Adicionar da inicialização automática</translation>
    </message>
    <message>
        <source>Add from autostart…</source>
        <translation>Adicionar da inicialização automática…</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>Adicionados: %1.</translation>
    </message>
    <message>
        <source>Autostart programs</source>
        <translation>Programas da inicialização automática</translation>
    </message>
    <message>
        <source>Not turned off: %1.</source>
        <translation>Não desativados: %1.</translation>
    </message>
    <message>
        <source>The session starts no autostart programs.</source>
        <translation>A sessão não inicia programas automaticamente.</translation>
    </message>
    <message>
        <source>The session's autostart &amp;programs to add:</source>
        <translation>&amp;Programas da inicialização automática a adicionar:</translation>
    </message>
    <message>
        <source>Turn them off in the session's autostart</source>
        <translation>Desativá-los na inicialização automática da sessão</translation>
    </message>
    <message>
        <source>Turned off in the session's autostart: %1.</source>
        <translation>Desativados na inicialização automática da sessão: %1.</translation>
    </message>
</context>
</TS>
