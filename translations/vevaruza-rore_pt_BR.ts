<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Commands</name>
    <message>
        <source>Replace the keys of %1 with the standard layout?</source>
        <translation>Substituir as teclas de %1 pelo layout padrão?</translation>
    </message>
    <message>
        <source>Replace the settings of %1 with the game&apos;s own values? The keys stay as they are.</source>
        <translation>Substituir as configurações de %1 pelos valores do próprio jogo? As teclas continuam como estão.</translation>
    </message>
    <message>
        <source>Most lines of &quot;%1&quot; are no command %2 knows: it may not be a config.

Import it anyway?</source>
        <translation>A maioria das linhas de &quot;%1&quot; não são comandos que %2 conhece: talvez não seja uma config.

Importar mesmo assim?</translation>
    </message>
</context>
<context>
    <name>ConfigEditor</name>
    <message>
        <source> Config-Editor: </source>
        <translation> Editor de config: </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Arquivo:</translation>
    </message>
</context>
<context>
    <name>ConfigPreview</name>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Config Preview</source>
        <translation>Prévia da config</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite File.</source>
        <translation>Sobrescrever o arquivo</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the file?</source>
        <translation>Deseja sobrescrever o arquivo?</translation>
    </message>
    <message>
        <source>Can&apos;t Apply settings to itself</source>
        <translation>Não é possível aplicar as configurações ao mesmo jogo</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Reset to Default settings for:</source>
        <translation>Redefinir os padrões de:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Aplicar a outro jogo</translation>
    </message>
    <message>
        <source>Apply the settings for</source>
        <translation>Aplicar as configs. de</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>para:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Salvar como padrão</translation>
    </message>
    <message>
        <source>Save settings for:</source>
        <translation>Configs. de:</translation>
    </message>
    <message>
        <source>as default.</source>
        <translation>como padrão.</translation>
    </message>
    <message>
        <source>Load Default Settings</source>
        <translation>Carregar configurações padrão</translation>
    </message>
    <message>
        <source>Remove Default Settings</source>
        <translation>Remover configurações padrão</translation>
    </message>
    <message>
        <source>Load Default config-files for:</source>
        <translation>Carregar configs padrão de:</translation>
    </message>
    <message>
        <source>Remove Default config-files for:</source>
        <translation>Remover configs padrão de:</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Remove Files</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... e mais %1.</translation>
    </message>
    <message>
        <source>Some saved defaults in &quot;%1&quot; could not be loaded:
</source>
        <translation>Alguns padrões salvos em &quot;%1&quot; não puderam ser carregados:
</translation>
    </message>
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
</source>
        <translation>Não foi possível salvar os padrões de %1 em &quot;%2&quot;.
</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Save Config as...</source>
        <translation>Salvar config como...</translation>
    </message>
    <message>
        <source>Config file (*.CFG)</source>
        <translation>Arquivo de config (*.CFG)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Choose a Game Folder</source>
        <translation>Escolher pasta do jogo</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar config</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>saved</source>
        <translation>salvar</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importar</translation>
    </message>
    <message>
        <source>read</source>
        <translation>ler</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be %2.</source>
        <translation>Não foi possível %2 o arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>excluir</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>restaurar</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>No saved defaults were found for any game.

Start with each game&apos;s own settings and the standard keys on all four pages, or with empty pages?</source>
        <translation>Nenhum padrão salvo foi encontrado para nenhum jogo.

Começar com as configurações de cada jogo e as teclas padrão nas quatro páginas, ou com páginas vazias?</translation>
    </message>
    <message>
        <source>Game&apos;s Own Settings</source>
        <translation>Configurações dos jogos</translation>
    </message>
    <message>
        <source>Empty Pages</source>
        <translation>Páginas vazias</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>&quot;%1&quot; was imported into the %2 page.

</source>
        <translation>&quot;%1&quot; foi importado para a página de %2.

</translation>
    </message>
    <message>
        <source>Settings taken: %1
Keys taken: %2
Lines added to the alias text: %3</source>
        <translation>Configurações obtidas: %1
Teclas obtidas: %2
Linhas adicionadas ao texto de alias: %3</translation>
    </message>
    <message>
        <source>
Of them kept as comments, as they would undo the page: %1</source>
        <translation>
Delas, mantidas como comentário, pois desfariam a página: %1</translation>
    </message>
    <message>
        <source>
The config clears the game&apos;s binds first (unbindall), as the file did.</source>
        <translation>
A config apaga primeiro os binds do jogo (unbindall), como o arquivo fazia.</translation>
    </message>
    <message>
        <source>
The file&apos;s own alias text was taken back as it was.</source>
        <translation>
O texto de alias do próprio arquivo foi recuperado como estava.</translation>
    </message>
    <message>
        <source>
The file was read as UTF-16 text.</source>
        <translation>
O arquivo foi lido como texto UTF-16.</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>%1 is not in the key list.</source>
        <translation>%1 não está na lista de teclas.</translation>
    </message>
    <message>
        <source>That key</source>
        <translation>Essa tecla</translation>
    </message>
    <message>
        <source>Press the key or mouse button for %1. Esc cancels.</source>
        <translation>Pressione a tecla ou o botão do mouse para &quot;%1&quot;. Esc cancela.</translation>
    </message>
    <message>
        <source>That mouse button</source>
        <translation>Esse botão do mouse</translation>
    </message>
    <message>
        <source>A sideways wheel turn</source>
        <translation>O giro lateral da roda</translation>
    </message>
    <message>
        <source>Press a Key...</source>
        <translation>Pressionar uma tecla...</translation>
    </message>
    <message>
        <source>Press a Key</source>
        <translation>Pressionar uma tecla</translation>
    </message>
    <message>
        <source>Ctrl+K or right-click, Press a Key...: bind the key or button you press</source>
        <translation>Ctrl+K ou clique direito, Pressionar uma tecla...: atribuir a tecla ou o botão pressionado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be bound in %2.</source>
        <translation>&quot;%1&quot; não pode ser atribuída em %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already bound to %2.
</source>
        <translation>&quot;%1&quot; já está atribuída a %2.
</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>&amp;Trocar</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Swap: %1 gets %2, the key %3 has now</source>
        <translation>Trocar: %1 recebe %2, a tecla atual de %3</translation>
    </message>
    <message>
        <source>Swap: %1 gets (none), as %2 has no key now</source>
        <translation>Trocar: %1 recebe (nenhuma), pois %2 não tem tecla</translation>
    </message>
    <message>
        <source>.
</source>
        <translation>.
</translation>
    </message>
    <message>
        <source>; the others get (none).
</source>
        <translation>; as demais recebem (nenhuma).
</translation>
    </message>
    <message>
        <source>Replace: %1 %2 (none).</source>
        <translation>Substituir: %1 %2 (nenhuma).</translation>
    </message>
    <message>
        <source>gets</source>
        <translation>recebe</translation>
    </message>
    <message>
        <source>get</source>
        <translation>recebem</translation>
    </message>
</context>
<context>
    <name>KeyboardMap</name>
    <message>
        <source>Strafe left</source>
        <translation>Lateral esq.</translation>
    </message>
    <message>
        <source>Strafe right</source>
        <translation>Lateral dir.</translation>
    </message>
    <message>
        <source>Attack 2</source>
        <translation>Ataque 2</translation>
    </message>
    <message>
        <source>Screen shot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>No game binds this key.</source>
        <translation>Nenhum jogo atribui esta tecla.</translation>
    </message>
    <message>
        <source>%1 cannot bind this key.</source>
        <translation>%1 não pode atribuir esta tecla.</translation>
    </message>
    <message>
        <source>Not bound</source>
        <translation>Não atribuída</translation>
    </message>
    <message>
        <source>Bound twice: %1 keeps only the last bind of %2.</source>
        <translation>Atribuída duas vezes: %1 mantém só o último bind de %2.</translation>
    </message>
    <message>
        <source>%1 cannot bind</source>
        <translation>%1 não atribui</translation>
    </message>
    <message>
        <source>Bound twice</source>
        <translation>Atribuída duas vezes</translation>
    </message>
    <message>
        <source>Click a key to bind it; rest the pointer on a key for its commands.</source>
        <translation>Clique numa tecla para atribuí-la; pare o ponteiro sobre ela para ver seus comandos.</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Salvar imagem...</translation>
    </message>
    <message>
        <source>%1 binds:</source>
        <translation>%1 atribui:</translation>
    </message>
    <message>
        <source>Swap: %1 gets %2, the key %3 has now.
Replace: %1 gets (none).</source>
        <translation>Trocar: %1 recebe %2, a tecla atual de %3.
Substituir: %1 recebe (nenhuma).</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Não foi possível salvar a imagem em %1.</translation>
    </message>
    <message>
        <source>Keyboard Map</source>
        <translation>Mapa do teclado</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>00 - White</source>
        <translation>00 - Branco</translation>
    </message>
    <message>
        <source>01 - Brown</source>
        <translation>01 - Marrom</translation>
    </message>
    <message>
        <source>02 - Bright Blue</source>
        <translation>02 - Azul-claro</translation>
    </message>
    <message>
        <source>03 - Green</source>
        <translation>03 - Verde</translation>
    </message>
    <message>
        <source>04 - Red</source>
        <translation>04 - Vermelho</translation>
    </message>
    <message>
        <source>05 - Moss Green</source>
        <translation>05 - Verde-musgo</translation>
    </message>
    <message>
        <source>06 - Gold yellow</source>
        <translation>06 - Amarelo-ouro</translation>
    </message>
    <message>
        <source>07 - White-Pink</source>
        <translation>07 - Rosa-claro</translation>
    </message>
    <message>
        <source>08 - Bright Purple</source>
        <translation>08 - Roxo-claro</translation>
    </message>
    <message>
        <source>09 - Dark Purple</source>
        <translation>09 - Roxo-escuro</translation>
    </message>
    <message>
        <source>10 - White-Pink</source>
        <translation>10 - Rosa-claro</translation>
    </message>
    <message>
        <source>11 - Emerald green</source>
        <translation>11 - Verde-esmeralda</translation>
    </message>
    <message>
        <source>12 - Yellow</source>
        <translation>12 - Amarelo</translation>
    </message>
    <message>
        <source>13 - Blue</source>
        <translation>13 - Azul</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Canhoto</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select what game to create a config-file for</source>
        <translation>Escolha o jogo para o qual criar uma config</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Abrir arquivo</translation>
    </message>
    <message>
        <source>&amp;Save as Default</source>
        <translation>&amp;Salvar como padrão</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Import Config...</source>
        <translation>&amp;Importar config...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Apply to All</source>
        <translation>&amp;Aplicar a outro jogo</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>&amp;Redefinir configurações</translation>
    </message>
    <message>
        <source>&amp;Load default settings</source>
        <translation>&amp;Carregar configurações padrão</translation>
    </message>
    <message>
        <source>R&amp;emove default config</source>
        <translation>R&amp;emover config padrão</translation>
    </message>
    <message>
        <source>Use &amp;Standard Keys</source>
        <translation>Teclas &amp;padrão</translation>
    </message>
    <message>
        <source>Use &amp;Game&apos;s Own Settings</source>
        <translation>Configurações do &amp;jogo</translation>
    </message>
    <message>
        <source>Leave &amp;Out the Game&apos;s Own Values</source>
        <translation>&amp;Omitir os valores do jogo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Config &amp;Preview</source>
        <translation>&amp;Prévia da config</translation>
    </message>
    <message>
        <source>Loading Complete. Standby...</source>
        <translation>Carregamento concluído. Aguarde...</translation>
    </message>
    <message>
        <source>Save to &amp;Game...</source>
        <translation>Salvar no &amp;jogo...</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>&amp;Restaurar backup...</translation>
    </message>
    <message>
        <source>Keyboard &amp;Map</source>
        <translation>&amp;Mapa do teclado</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You can&apos;t use the same key twice</source>
        <translation>Não é possível usar a mesma tecla duas vezes</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Attack:</source>
        <translation>Atacar:</translation>
    </message>
    <message>
        <source>Change weapon:</source>
        <translation>Trocar arma:</translation>
    </message>
    <message>
        <source>Jump/Swim up:</source>
        <translation>Pular/Subir:</translation>
    </message>
    <message>
        <source>Walk forward:</source>
        <translation>Avançar:</translation>
    </message>
    <message>
        <source>Backspeed:</source>
        <translation>Recuar:</translation>
    </message>
    <message>
        <source>Turn Left:</source>
        <translation>Virar à esq.:</translation>
    </message>
    <message>
        <source>Turn Right:</source>
        <translation>Virar à dir.:</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>Correr:</translation>
    </message>
    <message>
        <source>Step Left:</source>
        <translation>Passo à esq.:</translation>
    </message>
    <message>
        <source>Step Right</source>
        <translation>Passo à dir.</translation>
    </message>
    <message>
        <source>Sidestep:</source>
        <translation>Lateral:</translation>
    </message>
    <message>
        <source>Look up:</source>
        <translation>Olhar p/ cima:</translation>
    </message>
    <message>
        <source>Look down:</source>
        <translation>Olhar p/ baixo:</translation>
    </message>
    <message>
        <source>Center view:</source>
        <translation>Centralizar:</translation>
    </message>
    <message>
        <source>Mouse look:</source>
        <translation>Visão c/ mouse:</translation>
    </message>
    <message>
        <source>Keyboard look:</source>
        <translation>Visão c/ teclado:</translation>
    </message>
    <message>
        <source>Swim up:</source>
        <translation>Nadar p/ cima:</translation>
    </message>
    <message>
        <source>Swim down:</source>
        <translation>Nadar p/ baixo:</translation>
    </message>
    <message>
        <source>Show scores:</source>
        <translation>Placar:</translation>
    </message>
    <message>
        <source>Send message:</source>
        <translation>Mensagem:</translation>
    </message>
    <message>
        <source>Team message:</source>
        <translation>Msg. equipe:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Shirt Color:</source>
        <translation>Camisa:</translation>
    </message>
    <message>
        <source>Pants Color:</source>
        <translation>Calça:</translation>
    </message>
    <message>
        <source>Allways run</source>
        <translation>Sempre correr</translation>
    </message>
    <message>
        <source>Invert mouse</source>
        <translation>Inverter mouse</translation>
    </message>
    <message>
        <source>Lookspring</source>
        <translation>Lookspring</translation>
    </message>
    <message>
        <source>Lookstrafe</source>
        <translation>Lookstrafe</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>Mira</translation>
    </message>
    <message>
        <source>Mouse Look</source>
        <translation>Visão c/ mouse</translation>
    </message>
    <message>
        <source>Screen Size:</source>
        <translation>Tam. da tela:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brilho:</translation>
    </message>
    <message>
        <source>Mouse speed:</source>
        <translation>Vel. do mouse:</translation>
    </message>
    <message>
        <source>Cd Music volume:</source>
        <translation>Volume do CD:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Next weapon:</source>
        <translation>Próxima arma:</translation>
    </message>
    <message>
        <source>Forward walk:</source>
        <translation>Avançar:</translation>
    </message>
    <message>
        <source>Backpedal:</source>
        <translation>Recuar:</translation>
    </message>
    <message>
        <source>Step Right:</source>
        <translation>Passo à dir.:</translation>
    </message>
    <message>
        <source>Up/Jump:</source>
        <translation>Subir/Pular:</translation>
    </message>
    <message>
        <source>Down/Crouch:</source>
        <translation>Descer/Agachar:</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Inventário:</translation>
    </message>
    <message>
        <source>Use item:</source>
        <translation>Usar item:</translation>
    </message>
    <message>
        <source>Drop item:</source>
        <translation>Largar item:</translation>
    </message>
    <message>
        <source>Previous item:</source>
        <translation>Item anterior:</translation>
    </message>
    <message>
        <source>Next item:</source>
        <translation>Próximo item:</translation>
    </message>
    <message>
        <source>Help Computer:</source>
        <translation>Computador:</translation>
    </message>
    <message>
        <source>Send Message:</source>
        <translation>Mensagem:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Skin:</translation>
    </message>
    <message>
        <source>Handness:</source>
        <translation>Mão:</translation>
    </message>
    <message>
        <source>Crosshair:</source>
        <translation>Mira:</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Visão livre</translation>
    </message>
    <message>
        <source>Cd music</source>
        <translation>Música do CD</translation>
    </message>
    <message>
        <source>Use Joystick</source>
        <translation>Usar joystick</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Vol. efeitos:</translation>
    </message>
    <message>
        <source>Server List:</source>
        <translation>Servidores:</translation>
    </message>
    <message>
        <source>Move forward:</source>
        <translation>Avançar:</translation>
    </message>
    <message>
        <source>Move back:</source>
        <translation>Recuar:</translation>
    </message>
    <message>
        <source>Move left (strafe):</source>
        <translation>Esq. (strafe):</translation>
    </message>
    <message>
        <source>Move right (strafe):</source>
        <translation>Dir. (strafe):</translation>
    </message>
    <message>
        <source>Jump:</source>
        <translation>Pular:</translation>
    </message>
    <message>
        <source>Duck:</source>
        <translation>Agachar:</translation>
    </message>
    <message>
        <source>Look ahead:</source>
        <translation>Olhar à frente:</translation>
    </message>
    <message>
        <source>Strafe modifier:</source>
        <translation>Tecla strafe:</translation>
    </message>
    <message>
        <source>Primary attack:</source>
        <translation>Ataque prim.:</translation>
    </message>
    <message>
        <source>Secondary attack:</source>
        <translation>Ataque sec.:</translation>
    </message>
    <message>
        <source>Reload weapon:</source>
        <translation>Recarregar:</translation>
    </message>
    <message>
        <source>Walk:</source>
        <translation>Andar:</translation>
    </message>
    <message>
        <source>Flashlight:</source>
        <translation>Lanterna:</translation>
    </message>
    <message>
        <source>Spray logo:</source>
        <translation>Spray:</translation>
    </message>
    <message>
        <source>Weapon Cat.  1:</source>
        <translation>Cat. arma 1:</translation>
    </message>
    <message>
        <source>Weapon Cat.  2:</source>
        <translation>Cat. arma 2:</translation>
    </message>
    <message>
        <source>Weapon Cat.  3:</source>
        <translation>Cat. arma 3:</translation>
    </message>
    <message>
        <source>Weapon Cat.  4:</source>
        <translation>Cat. arma 4:</translation>
    </message>
    <message>
        <source>Weapon Cat.  5:</source>
        <translation>Cat. arma 5:</translation>
    </message>
    <message>
        <source>Previous weapon:</source>
        <translation>Arma anterior:</translation>
    </message>
    <message>
        <source>Last weapon:</source>
        <translation>Última arma:</translation>
    </message>
    <message>
        <source>Display scores:</source>
        <translation>Placar:</translation>
    </message>
    <message>
        <source>Chat:</source>
        <translation>Chat:</translation>
    </message>
    <message>
        <source>Take screen shot:</source>
        <translation>Captura de tela:</translation>
    </message>
    <message>
        <source>Quick save:</source>
        <translation>Salvar rápido:</translation>
    </message>
    <message>
        <source>Quick load:</source>
        <translation>Carregar rápido:</translation>
    </message>
    <message>
        <source>Pause Game:</source>
        <translation>Pausar:</translation>
    </message>
    <message>
        <source>Quit Game:</source>
        <translation>Sair:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nome do jogador:</translation>
    </message>
    <message>
        <source>Multiplayer decal limit:</source>
        <translation>Limite de decals:</translation>
    </message>
    <message>
        <source>Player model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Reverse mouse</source>
        <translation>Inverter mouse</translation>
    </message>
    <message>
        <source>Mouse look</source>
        <translation>Visão c/ mouse</translation>
    </message>
    <message>
        <source>Look spring</source>
        <translation>Lookspring</translation>
    </message>
    <message>
        <source>Look strafe</source>
        <translation>Lookstrafe</translation>
    </message>
    <message>
        <source>Mouse filter</source>
        <translation>Filtro do mouse</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Joystick look</source>
        <translation>Visão c/ joystick</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Mira automática</translation>
    </message>
    <message>
        <source>Mouse sensitivity:</source>
        <translation>Sensib. do mouse:</translation>
    </message>
    <message>
        <source>Loook Up:</source>
        <translation>Olhar p/ cima:</translation>
    </message>
    <message>
        <source>Look Down:</source>
        <translation>Olhar p/ baixo:</translation>
    </message>
    <message>
        <source>Center View:</source>
        <translation>Centralizar:</translation>
    </message>
    <message>
        <source>Zoom View:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Run / Walk:</source>
        <translation>Correr/Andar:</translation>
    </message>
    <message>
        <source>Walk Forward:</source>
        <translation>Avançar:</translation>
    </message>
    <message>
        <source>Up / Jump:</source>
        <translation>Subir/Pular:</translation>
    </message>
    <message>
        <source>Down / Crouch:</source>
        <translation>Descer/Agachar:</translation>
    </message>
    <message>
        <source>Sidestep / Turn:</source>
        <translation>Lateral/Virar:</translation>
    </message>
    <message>
        <source>Next Weapon:</source>
        <translation>Próxima arma:</translation>
    </message>
    <message>
        <source>Prev. Weapon:</source>
        <translation>Arma anterior:</translation>
    </message>
    <message>
        <source>Show Scores:</source>
        <translation>Placar:</translation>
    </message>
    <message>
        <source>Use Item:</source>
        <translation>Usar item:</translation>
    </message>
    <message>
        <source>Gesture:</source>
        <translation>Gesto:</translation>
    </message>
    <message>
        <source>Chat -Team:</source>
        <translation>Chat – equipe:</translation>
    </message>
    <message>
        <source>Chat -Target:</source>
        <translation>Chat – alvo:</translation>
    </message>
    <message>
        <source>Chat -Attacker:</source>
        <translation>Chat – atacante:</translation>
    </message>
    <message>
        <source>Gauntlet:</source>
        <translation>Manopla:</translation>
    </message>
    <message>
        <source>Machinegun:</source>
        <translation>Metralhadora:</translation>
    </message>
    <message>
        <source>Shotgun:</source>
        <translation>Escopeta:</translation>
    </message>
    <message>
        <source>Grenade L.</source>
        <translation>Lança-granadas</translation>
    </message>
    <message>
        <source>Rocket L.</source>
        <translation>Lança-foguetes</translation>
    </message>
    <message>
        <source>Lightning:</source>
        <translation>Relâmpago:</translation>
    </message>
    <message>
        <source>Railgun:</source>
        <translation>Railgun:</translation>
    </message>
    <message>
        <source>Plasma Gun:</source>
        <translation>Arma de plasma:</translation>
    </message>
    <message>
        <source>BFG:</source>
        <translation>BFG:</translation>
    </message>
    <message>
        <source>Grappling Hook:</source>
        <translation>Gancho:</translation>
    </message>
    <message>
        <source>Player Model:</source>
        <translation>Modelo do jogador:</translation>
    </message>
    <message>
        <source>Smooth Mouse</source>
        <translation>Suavizar mouse</translation>
    </message>
    <message>
        <source>Invert Mouse</source>
        <translation>Inverter mouse</translation>
    </message>
    <message>
        <source>Autoswitch weapons</source>
        <translation>Troca de arma autom.</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>Handicap:</translation>
    </message>
    <message>
        <source>Joystick treshold:</source>
        <translation>Limiar do joystick:</translation>
    </message>
    <message>
        <source> Controls: </source>
        <translation> Controles: </translation>
    </message>
    <message>
        <source> Multiplayer: </source>
        <translation> Multijogador: </translation>
    </message>
    <message>
        <source> Options: </source>
        <translation> Opções: </translation>
    </message>
    <message>
        <source> Alias: </source>
        <translation> Alias: </translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Multiplay</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source> Multiplay: </source>
        <translation> Multijogador: </translation>
    </message>
    <message>
        <source> Misc: </source>
        <translation> Diversos: </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
</context>
<context>
    <name>SaveAs</name>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you wish to overwrite the file?</source>
        <translation>O arquivo &quot;%1&quot; já existe.
Deseja sobrescrevê-lo?</translation>
    </message>
</context>
<context>
    <name>SaveToGame</name>
    <message>
        <source>Quake runs autoexec.cfg at every start, after config.cfg (through quake.rc: the original engine, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).</source>
        <translation>Quake executa o autoexec.cfg a cada início, depois do config.cfg (via quake.rc: engine original, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).</translation>
    </message>
    <message>
        <source>Quake II runs autoexec.cfg at every start, after config.cfg (the original engine from the game&apos;s own baseq2 only; Yamagi Quake II and Q2PRO also from their own folder).</source>
        <translation>Quake II executa o autoexec.cfg a cada início, depois do config.cfg (a engine original só a partir do baseq2 do jogo; Yamagi Quake II e Q2PRO também da própria pasta).</translation>
    </message>
    <message>
        <source>Half-Life runs autoexec.cfg at every start, after config.cfg (through valve.rc: Steam&apos;s engine and Xash3D).</source>
        <translation>Half-Life executa o autoexec.cfg a cada início, depois do config.cfg (via valve.rc: engine da Steam e Xash3D).</translation>
    </message>
    <message>
        <source>Quake III Arena runs autoexec.cfg at every start, after q3config.cfg (the original engine and ioquake3).</source>
        <translation>Quake III Arena executa o autoexec.cfg a cada início, depois do q3config.cfg (engine original e ioquake3).</translation>
    </message>
    <message>
        <source>  (game files)</source>
        <translation>  (arquivos do jogo)</translation>
    </message>
    <message>
        <source>Saved into before: %1</source>
        <translation>Usada antes: %1</translation>
    </message>
    <message>
        <source>

The file it replaced was kept as:
%1</source>
        <translation>

O arquivo substituído foi mantido como:
%1</translation>
    </message>
    <message>
        <source>

Older backups deleted (the %1 newest are kept):
%2</source>
        <translation>

Backups antigos excluídos (os %1 mais recentes são mantidos):
%2</translation>
    </message>
    <message>
        <source>Save to Game</source>
        <translation>Salvar no jogo</translation>
    </message>
    <message>
        <source>Folders of %1 found on this computer:</source>
        <translation>Pastas de %1 encontradas neste computador:</translation>
    </message>
    <message>
        <source>No folder of %1 was found: choose one.</source>
        <translation>Nenhuma pasta de %1 encontrada: escolha uma.</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Outra pasta...</translation>
    </message>
    <message>
        <source>&amp;%1, the file the game runs by itself at start</source>
        <translation>&amp;%1, o arquivo que o jogo executa sozinho ao iniciar</translation>
    </message>
    <message>
        <source>A&amp;nother name:</source>
        <translation>Outro &amp;nome:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The game does not run %1 by itself. Add this line to %2, or type it in the game&apos;s console: %3</source>
        <translation>O jogo não executa %1 sozinho. Adicione esta linha ao %2 ou digite-a no console do jogo: %3</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Escolhida: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name: type a name without a folder, colon or quotes.</source>
        <translation>&quot;%1&quot; não é um nome de arquivo: digite um nome sem pasta, dois-pontos ou aspas.</translation>
    </message>
    <message>
        <source>%1 writes %2 itself when it quits, over what is saved here. Save anyway?</source>
        <translation>%1 grava o %2 ao sair, por cima do que for salvo aqui. Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>
Nothing in the folder was changed.</source>
        <translation>
Nada foi alterado na pasta.</translation>
    </message>
    <message>
        <source>The %1 config was saved as:
%2</source>
        <translation>A config de %1 foi salva como:
%2</translation>
    </message>
    <message>
        <source>

Add this line to %1, or type it in the game&apos;s console:
%2</source>
        <translation>

Adicione esta linha ao %1 ou digite-a no console do jogo:
%2</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Pasta:</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>A&amp;rquivo:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>No backups of %1 in this folder.</source>
        <translation>Nenhum backup de %1 nesta pasta.</translation>
    </message>
    <message>
        <source>The text of the backup selected:</source>
        <translation>Texto do backup selecionado:</translation>
    </message>
    <message>
        <source>Put the backup of %1 back as %2?
The current %2 is kept as a backup first.</source>
        <translation>Restaurar o backup de %1 como %2?
O %2 atual é guardado antes como backup.</translation>
    </message>
    <message>
        <source>%1 was restored from the backup of %2.</source>
        <translation>%1 foi restaurado do backup de %2.</translation>
    </message>
</context>
<context>
    <name>Snippets</name>
    <message>
        <source>Zoom toggle on Z (field of view 40, back to 90)</source>
        <translation>Zoom liga/desliga com Z (campo de visão 40, volta a 90)</translation>
    </message>
    <message>
        <source>Crosshair on and off with C</source>
        <translation>Mira liga/desliga com C</translation>
    </message>
    <message>
        <source>Quick say: F7 to everyone, F8 to your team</source>
        <translation>Chat rápido: F7 para todos, F8 para a equipe</translation>
    </message>
    <message>
        <source>Rocket jump while R is held (rocket launcher in hand)</source>
        <translation>Rocket jump enquanto R estiver pressionado (lança-foguetes na mão)</translation>
    </message>
    <message>
        <source>Quick say: F8 to everyone, F9 to your team</source>
        <translation>Chat rápido: F8 para todos, F9 para a equipe</translation>
    </message>
    <message>
        <source>Duck jump while X is held</source>
        <translation>Pulo agachado enquanto X estiver pressionado</translation>
    </message>
    <message>
        <source>Zoom toggle on Z</source>
        <translation>Zoom liga/desliga com Z</translation>
    </message>
    <message>
        <source>Rocket jump on R: look down, jump and fire (rocket launcher in hand)</source>
        <translation>Rocket jump no R: olhar para baixo, pular e atirar (lança-foguetes na mão)</translation>
    </message>
    <message>
        <source>Insert Snippet</source>
        <translation>Inserir trecho</translation>
    </message>
    <message>
        <source>Demo recording: F11 starts (demos/mydemo.dm2), F12 stops</source>
        <translation>Gravação de demo: F11 inicia (demos/mydemo.dm2), F12 para</translation>
    </message>
    <message>
        <source>Demo recording: F11 starts (mydemo.dem), F12 stops</source>
        <translation>Gravação de demo: F11 inicia (mydemo.dem), F12 para</translation>
    </message>
    <message>
        <source>Demo recording: F9 starts (demo0000, demo0001 ...), F10 stops</source>
        <translation>Gravação de demo: F9 inicia (demo0000, demo0001 ...), F10 para</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Version </source>
        <translation>Versão </translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trabalhando...</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Loading Controls and Images...</source>
        <translation>Carregando controles e imagens...</translation>
    </message>
    <message>
        <source>Vevaruza is allready running</source>
        <translation>O Vevaruza já está em execução</translation>
    </message>
</context>
<context>
    <name>TextRule</name>
    <message>
        <source>Digits only: %1 reads this as a number.</source>
        <translation>Somente dígitos: %1 lê isto como um número.</translation>
    </message>
    <message>
        <source>%1 refuses &quot;%2&quot; here.</source>
        <translation>%1 não aceita &quot;%2&quot; aqui.</translation>
    </message>
    <message>
        <source>%1 keeps no more than %2 characters here.</source>
        <translation>%1 guarda no máximo %2 caracteres aqui.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Import Config</source>
        <translation>Importar config</translation>
    </message>
    <message>
        <source>Use Standard Keys</source>
        <translation>Teclas padrão</translation>
    </message>
    <message>
        <source>Use Game&apos;s Own Settings</source>
        <translation>Configurações do jogo</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Aplicar a outro jogo</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Carregar configurações padrão</translation>
    </message>
    <message>
        <source>Remove default config</source>
        <translation>Remover config padrão</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
</context>
<context>
    <name>Unsaved</name>
    <message>
        <source>the import</source>
        <translation>importar</translation>
    </message>
    <message>
        <source>the editor</source>
        <translation>o editor</translation>
    </message>
    <message>
        <source>The text of %1 has changed.

Save it before %2?</source>
        <translation>%1: o texto foi alterado.

Salvá-lo antes de %2?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>you open another file</source>
        <translation>abrir outro arquivo</translation>
    </message>
    <message>
        <source>you close it</source>
        <translation>fechá-lo</translation>
    </message>
    <message>
        <source>you exit</source>
        <translation>sair</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The settings of %1 have changed since they were last saved.

Save them as default before %2?</source>
        <translation>As configurações de %1 mudaram desde que foram salvas pela última vez.

Salvá-las como padrão antes de %2?</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Salvar como padrão</translation>
    </message>
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
%3</source>
        <translation>Não foi possível salvar o padrão de %1 em &quot;%2&quot;.
%3</translation>
    </message>
</context>
</TS>
