<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Commands</name>
    <message>
        <source>Replace the keys of %1 with the standard layout?</source>
        <translation>¿Reemplazar las teclas de %1 por la distribución estándar?</translation>
    </message>
    <message>
        <source>Replace the settings of %1 with the game&apos;s own values? The keys stay as they are.</source>
        <translation>¿Reemplazar los ajustes de %1 por los valores del propio juego? Las teclas no cambian.</translation>
    </message>
    <message>
        <source>Most lines of &quot;%1&quot; are no command %2 knows: it may not be a config.

Import it anyway?</source>
        <translation>La mayoría de las líneas de «%1» no son comandos que %2 conozca: puede que no sea una config.

¿Importarlo de todos modos?</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Archivo:</translation>
    </message>
</context>
<context>
    <name>ConfigPreview</name>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Config Preview</source>
        <translation>Vista previa de la config</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite File.</source>
        <translation>Sobrescribir el archivo</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the file?</source>
        <translation>¿Desea sobrescribir el archivo?</translation>
    </message>
    <message>
        <source>Can&apos;t Apply settings to itself</source>
        <translation>No se pueden aplicar los ajustes al mismo juego</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Reset to Default settings for:</source>
        <translation>Restablecer valores de:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Aplicar a otro juego</translation>
    </message>
    <message>
        <source>Apply the settings for</source>
        <translation>Aplicar los ajustes de</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Guardar como predet.</translation>
    </message>
    <message>
        <source>Save settings for:</source>
        <translation>Ajustes de:</translation>
    </message>
    <message>
        <source>as default.</source>
        <translation>como predet.</translation>
    </message>
    <message>
        <source>Load Default Settings</source>
        <translation>Cargar ajustes predeterminados</translation>
    </message>
    <message>
        <source>Remove Default Settings</source>
        <translation>Eliminar ajustes predeterminados</translation>
    </message>
    <message>
        <source>Load Default config-files for:</source>
        <translation>Cargar configs predet. de:</translation>
    </message>
    <message>
        <source>Remove Default config-files for:</source>
        <translation>Eliminar configs predet. de:</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Remove Files</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Some saved defaults in &quot;%1&quot; could not be loaded:
</source>
        <translation>No se pudieron cargar algunos valores predeterminados de «%1»:
</translation>
    </message>
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
</source>
        <translation>No se pudieron guardar los valores predeterminados de %1 en «%2».
</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Save Config as...</source>
        <translation>Guardar config como...</translation>
    </message>
    <message>
        <source>Config file (*.CFG)</source>
        <translation>Archivo de config (*.CFG)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Choose a Game Folder</source>
        <translation>Elegir carpeta del juego</translation>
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
        <translation>guardar</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importar</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be %2.</source>
        <translation>No se pudo %2 el archivo «%1».</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminar</translation>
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
        <translation>No se encontraron valores predeterminados guardados para ningún juego.

¿Empezar con los ajustes propios de cada juego y las teclas estándar en las cuatro páginas, o con páginas vacías?</translation>
    </message>
    <message>
        <source>Game&apos;s Own Settings</source>
        <translation>Ajustes de los juegos</translation>
    </message>
    <message>
        <source>Empty Pages</source>
        <translation>Páginas vacías</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>&quot;%1&quot; was imported into the %2 page.

</source>
        <translation>«%1» se importó en la página de %2.

</translation>
    </message>
    <message>
        <source>Settings taken: %1
Keys taken: %2
Lines added to the alias text: %3</source>
        <translation>Ajustes tomados: %1
Teclas tomadas: %2
Líneas añadidas al texto de alias: %3</translation>
    </message>
    <message>
        <source>
Of them kept as comments, as they would undo the page: %1</source>
        <translation>
De ellas, comentadas porque anularían la página: %1</translation>
    </message>
    <message>
        <source>
The config clears the game&apos;s binds first (unbindall), as the file did.</source>
        <translation>
La config borra primero los binds del juego (unbindall), como hacía el archivo.</translation>
    </message>
    <message>
        <source>
The file&apos;s own alias text was taken back as it was.</source>
        <translation>
El texto de alias propio del archivo se recuperó tal cual.</translation>
    </message>
    <message>
        <source>
The file was read as UTF-16 text.</source>
        <translation>
El archivo se leyó como texto UTF-16.</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>%1 is not in the key list.</source>
        <translation>%1 no está en la lista de teclas.</translation>
    </message>
    <message>
        <source>That key</source>
        <translation>Esa tecla</translation>
    </message>
    <message>
        <source>Press the key or mouse button for %1. Esc cancels.</source>
        <translation>Pulsa la tecla o el botón del ratón para «%1». Esc cancela.</translation>
    </message>
    <message>
        <source>That mouse button</source>
        <translation>Ese botón del ratón</translation>
    </message>
    <message>
        <source>A sideways wheel turn</source>
        <translation>El giro lateral de la rueda</translation>
    </message>
    <message>
        <source>Press a Key...</source>
        <translation>Pulsar una tecla...</translation>
    </message>
    <message>
        <source>Press a Key</source>
        <translation>Pulsar una tecla</translation>
    </message>
    <message>
        <source>Ctrl+K or right-click, Press a Key...: bind the key or button you press</source>
        <translation>Ctrl+K o clic derecho, Pulsar una tecla...: asignar la tecla o el botón que pulses</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be bound in %2.</source>
        <translation>«%1» no se puede asignar en %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already bound to %2.
</source>
        <translation>«%1» ya está asignada a %2.
</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>&amp;Intercambiar</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Swap: %1 gets %2, the key %3 has now</source>
        <translation>Intercambiar: %1 recibe %2, la tecla actual de %3</translation>
    </message>
    <message>
        <source>Swap: %1 gets (none), as %2 has no key now</source>
        <translation>Intercambiar: %1 recibe (ninguna), ya que %2 no tiene tecla</translation>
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
        <translation>; las demás reciben (ninguna).
</translation>
    </message>
    <message>
        <source>Replace: %1 %2 (none).</source>
        <translation>Reemplazar: %1 %2 (ninguna).</translation>
    </message>
    <message>
        <source>gets</source>
        <translation>recibe</translation>
    </message>
    <message>
        <source>get</source>
        <translation>reciben</translation>
    </message>
</context>
<context>
    <name>KeyboardMap</name>
    <message>
        <source>Strafe left</source>
        <translation>Lateral izq.</translation>
    </message>
    <message>
        <source>Strafe right</source>
        <translation>Lateral der.</translation>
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
        <translation>Ningún juego asigna esta tecla.</translation>
    </message>
    <message>
        <source>%1 cannot bind this key.</source>
        <translation>%1 no puede asignar esta tecla.</translation>
    </message>
    <message>
        <source>Not bound</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>Bound twice: %1 keeps only the last bind of %2.</source>
        <translation>Asignada dos veces: %1 solo conserva el último bind de %2.</translation>
    </message>
    <message>
        <source>%1 cannot bind</source>
        <translation>%1 no la asigna</translation>
    </message>
    <message>
        <source>Bound twice</source>
        <translation>Asignada dos veces</translation>
    </message>
    <message>
        <source>Click a key to bind it; rest the pointer on a key for its commands.</source>
        <translation>Haz clic en una tecla para asignarla; deja el puntero encima para ver sus comandos.</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>%1 binds:</source>
        <translation>%1 asigna:</translation>
    </message>
    <message>
        <source>Swap: %1 gets %2, the key %3 has now.
Replace: %1 gets (none).</source>
        <translation>Intercambiar: %1 recibe %2, la tecla actual de %3.
Reemplazar: %1 recibe (ninguna).</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>No se pudo guardar la imagen en %1.</translation>
    </message>
    <message>
        <source>Keyboard Map</source>
        <translation>Mapa del teclado</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>00 - White</source>
        <translation>00 - Blanco</translation>
    </message>
    <message>
        <source>01 - Brown</source>
        <translation>01 - Marrón</translation>
    </message>
    <message>
        <source>02 - Bright Blue</source>
        <translation>02 - Azul claro</translation>
    </message>
    <message>
        <source>03 - Green</source>
        <translation>03 - Verde</translation>
    </message>
    <message>
        <source>04 - Red</source>
        <translation>04 - Rojo</translation>
    </message>
    <message>
        <source>05 - Moss Green</source>
        <translation>05 - Verde musgo</translation>
    </message>
    <message>
        <source>06 - Gold yellow</source>
        <translation>06 - Amarillo oro</translation>
    </message>
    <message>
        <source>07 - White-Pink</source>
        <translation>07 - Rosa pálido</translation>
    </message>
    <message>
        <source>08 - Bright Purple</source>
        <translation>08 - Morado claro</translation>
    </message>
    <message>
        <source>09 - Dark Purple</source>
        <translation>09 - Morado oscuro</translation>
    </message>
    <message>
        <source>10 - White-Pink</source>
        <translation>10 - Rosa pálido</translation>
    </message>
    <message>
        <source>11 - Emerald green</source>
        <translation>11 - Verde esmeralda</translation>
    </message>
    <message>
        <source>12 - Yellow</source>
        <translation>12 - Amarillo</translation>
    </message>
    <message>
        <source>13 - Blue</source>
        <translation>13 - Azul</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Diestro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Zurdo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select what game to create a config-file for</source>
        <translation>Elige el juego para el que crear una config</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Abrir archivo</translation>
    </message>
    <message>
        <source>&amp;Save as Default</source>
        <translation>&amp;Guardar como predeterminado</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Import Config...</source>
        <translation>&amp;Importar config...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Apply to All</source>
        <translation>&amp;Aplicar a otro juego</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>&amp;Restablecer ajustes</translation>
    </message>
    <message>
        <source>&amp;Load default settings</source>
        <translation>&amp;Cargar ajustes predeterminados</translation>
    </message>
    <message>
        <source>R&amp;emove default config</source>
        <translation>&amp;Eliminar config predeterminada</translation>
    </message>
    <message>
        <source>Use &amp;Standard Keys</source>
        <translation>Teclas e&amp;stándar</translation>
    </message>
    <message>
        <source>Use &amp;Game&apos;s Own Settings</source>
        <translation>Ajustes &amp;del juego</translation>
    </message>
    <message>
        <source>Leave &amp;Out the Game&apos;s Own Values</source>
        <translation>&amp;Omitir los valores del juego</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Config &amp;Preview</source>
        <translation>&amp;Vista previa de la config</translation>
    </message>
    <message>
        <source>Loading Complete. Standby...</source>
        <translation>Carga completa. Espera...</translation>
    </message>
    <message>
        <source>Save to &amp;Game...</source>
        <translation>Guardar en el &amp;juego...</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>&amp;Restaurar copia...</translation>
    </message>
    <message>
        <source>Keyboard &amp;Map</source>
        <translation>&amp;Mapa del teclado</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You can&apos;t use the same key twice</source>
        <translation>No puedes usar la misma tecla dos veces</translation>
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
        <translation>Cambiar arma:</translation>
    </message>
    <message>
        <source>Jump/Swim up:</source>
        <translation>Saltar/Subir:</translation>
    </message>
    <message>
        <source>Walk forward:</source>
        <translation>Avanzar:</translation>
    </message>
    <message>
        <source>Backspeed:</source>
        <translation>Retroceder:</translation>
    </message>
    <message>
        <source>Turn Left:</source>
        <translation>Girar izq.:</translation>
    </message>
    <message>
        <source>Turn Right:</source>
        <translation>Girar der.:</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>Correr:</translation>
    </message>
    <message>
        <source>Step Left:</source>
        <translation>Paso izq.:</translation>
    </message>
    <message>
        <source>Step Right</source>
        <translation>Paso der.</translation>
    </message>
    <message>
        <source>Sidestep:</source>
        <translation>Lateral:</translation>
    </message>
    <message>
        <source>Look up:</source>
        <translation>Mirar arriba:</translation>
    </message>
    <message>
        <source>Look down:</source>
        <translation>Mirar abajo:</translation>
    </message>
    <message>
        <source>Center view:</source>
        <translation>Centrar vista:</translation>
    </message>
    <message>
        <source>Mouse look:</source>
        <translation>Vista ratón:</translation>
    </message>
    <message>
        <source>Keyboard look:</source>
        <translation>Vista teclado:</translation>
    </message>
    <message>
        <source>Swim up:</source>
        <translation>Nadar arriba:</translation>
    </message>
    <message>
        <source>Swim down:</source>
        <translation>Nadar abajo:</translation>
    </message>
    <message>
        <source>Show scores:</source>
        <translation>Ver puntuación:</translation>
    </message>
    <message>
        <source>Send message:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Team message:</source>
        <translation>Mensaje equipo:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Shirt Color:</source>
        <translation>Camisa:</translation>
    </message>
    <message>
        <source>Pants Color:</source>
        <translation>Pantalón:</translation>
    </message>
    <message>
        <source>Allways run</source>
        <translation>Correr siempre</translation>
    </message>
    <message>
        <source>Invert mouse</source>
        <translation>Invertir ratón</translation>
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
        <translation>Punto de mira</translation>
    </message>
    <message>
        <source>Mouse Look</source>
        <translation>Vista ratón</translation>
    </message>
    <message>
        <source>Screen Size:</source>
        <translation>Tam. pantalla:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Mouse speed:</source>
        <translation>Vel. ratón:</translation>
    </message>
    <message>
        <source>Cd Music volume:</source>
        <translation>Volumen CD:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Next weapon:</source>
        <translation>Arma siguiente:</translation>
    </message>
    <message>
        <source>Forward walk:</source>
        <translation>Avanzar:</translation>
    </message>
    <message>
        <source>Backpedal:</source>
        <translation>Retroceder:</translation>
    </message>
    <message>
        <source>Step Right:</source>
        <translation>Paso der.:</translation>
    </message>
    <message>
        <source>Up/Jump:</source>
        <translation>Subir/Saltar:</translation>
    </message>
    <message>
        <source>Down/Crouch:</source>
        <translation>Bajar/Agach.:</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Inventario:</translation>
    </message>
    <message>
        <source>Use item:</source>
        <translation>Usar objeto:</translation>
    </message>
    <message>
        <source>Drop item:</source>
        <translation>Soltar objeto:</translation>
    </message>
    <message>
        <source>Previous item:</source>
        <translation>Objeto anterior:</translation>
    </message>
    <message>
        <source>Next item:</source>
        <translation>Objeto siguiente:</translation>
    </message>
    <message>
        <source>Help Computer:</source>
        <translation>Computadora:</translation>
    </message>
    <message>
        <source>Send Message:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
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
        <translation>Mano:</translation>
    </message>
    <message>
        <source>Crosshair:</source>
        <translation>Mira:</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Vista libre</translation>
    </message>
    <message>
        <source>Cd music</source>
        <translation>Música CD</translation>
    </message>
    <message>
        <source>Use Joystick</source>
        <translation>Usar joystick</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Vol. efectos:</translation>
    </message>
    <message>
        <source>Server List:</source>
        <translation>Servidores:</translation>
    </message>
    <message>
        <source>Move forward:</source>
        <translation>Avanzar:</translation>
    </message>
    <message>
        <source>Move back:</source>
        <translation>Retroceder:</translation>
    </message>
    <message>
        <source>Move left (strafe):</source>
        <translation>Izq. (strafe):</translation>
    </message>
    <message>
        <source>Move right (strafe):</source>
        <translation>Der. (strafe):</translation>
    </message>
    <message>
        <source>Jump:</source>
        <translation>Saltar:</translation>
    </message>
    <message>
        <source>Duck:</source>
        <translation>Agacharse:</translation>
    </message>
    <message>
        <source>Look ahead:</source>
        <translation>Mirar al frente:</translation>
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
        <translation>Recargar:</translation>
    </message>
    <message>
        <source>Walk:</source>
        <translation>Caminar:</translation>
    </message>
    <message>
        <source>Flashlight:</source>
        <translation>Linterna:</translation>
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
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>Chat:</source>
        <translation>Chat:</translation>
    </message>
    <message>
        <source>Take screen shot:</source>
        <translation>Captura:</translation>
    </message>
    <message>
        <source>Quick save:</source>
        <translation>Guardado ráp.:</translation>
    </message>
    <message>
        <source>Quick load:</source>
        <translation>Carga rápida:</translation>
    </message>
    <message>
        <source>Pause Game:</source>
        <translation>Pausa:</translation>
    </message>
    <message>
        <source>Quit Game:</source>
        <translation>Salir:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Multiplayer decal limit:</source>
        <translation>Límite de decals:</translation>
    </message>
    <message>
        <source>Player model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Reverse mouse</source>
        <translation>Invertir ratón</translation>
    </message>
    <message>
        <source>Mouse look</source>
        <translation>Vista ratón</translation>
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
        <translation>Filtro ratón</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Joystick look</source>
        <translation>Vista joystick</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Autoapuntado</translation>
    </message>
    <message>
        <source>Mouse sensitivity:</source>
        <translation>Sensib. ratón:</translation>
    </message>
    <message>
        <source>Loook Up:</source>
        <translation>Mirar arriba:</translation>
    </message>
    <message>
        <source>Look Down:</source>
        <translation>Mirar abajo:</translation>
    </message>
    <message>
        <source>Center View:</source>
        <translation>Centrar vista:</translation>
    </message>
    <message>
        <source>Zoom View:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Run / Walk:</source>
        <translation>Correr/Caminar:</translation>
    </message>
    <message>
        <source>Walk Forward:</source>
        <translation>Avanzar:</translation>
    </message>
    <message>
        <source>Up / Jump:</source>
        <translation>Subir/Saltar:</translation>
    </message>
    <message>
        <source>Down / Crouch:</source>
        <translation>Bajar/Agach.:</translation>
    </message>
    <message>
        <source>Sidestep / Turn:</source>
        <translation>Lateral/Girar:</translation>
    </message>
    <message>
        <source>Next Weapon:</source>
        <translation>Arma siguiente:</translation>
    </message>
    <message>
        <source>Prev. Weapon:</source>
        <translation>Arma anterior:</translation>
    </message>
    <message>
        <source>Show Scores:</source>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>Use Item:</source>
        <translation>Usar objeto:</translation>
    </message>
    <message>
        <source>Gesture:</source>
        <translation>Gesto:</translation>
    </message>
    <message>
        <source>Chat -Team:</source>
        <translation>Chat – equipo:</translation>
    </message>
    <message>
        <source>Chat -Target:</source>
        <translation>Chat – objetivo:</translation>
    </message>
    <message>
        <source>Chat -Attacker:</source>
        <translation>Chat – atacante:</translation>
    </message>
    <message>
        <source>Gauntlet:</source>
        <translation>Guantelete:</translation>
    </message>
    <message>
        <source>Machinegun:</source>
        <translation>Ametralladora:</translation>
    </message>
    <message>
        <source>Shotgun:</source>
        <translation>Escopeta:</translation>
    </message>
    <message>
        <source>Grenade L.</source>
        <translation>Lanzagranadas</translation>
    </message>
    <message>
        <source>Rocket L.</source>
        <translation>Lanzacohetes</translation>
    </message>
    <message>
        <source>Lightning:</source>
        <translation>Rayo:</translation>
    </message>
    <message>
        <source>Railgun:</source>
        <translation>Railgun:</translation>
    </message>
    <message>
        <source>Plasma Gun:</source>
        <translation>Rifle de plasma:</translation>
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
        <translation>Modelo del jugador:</translation>
    </message>
    <message>
        <source>Smooth Mouse</source>
        <translation>Suavizar ratón</translation>
    </message>
    <message>
        <source>Invert Mouse</source>
        <translation>Invertir ratón</translation>
    </message>
    <message>
        <source>Autoswitch weapons</source>
        <translation>Cambio de arma auto.</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>Hándicap:</translation>
    </message>
    <message>
        <source>Joystick treshold:</source>
        <translation>Umbral joystick:</translation>
    </message>
    <message>
        <source> Controls: </source>
        <translation> Controles: </translation>
    </message>
    <message>
        <source> Multiplayer: </source>
        <translation> Multijugador: </translation>
    </message>
    <message>
        <source> Options: </source>
        <translation> Opciones: </translation>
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
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source> Multiplay: </source>
        <translation> Multijugador: </translation>
    </message>
    <message>
        <source> Misc: </source>
        <translation> Varios: </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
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
        <translation>El archivo «%1» ya existe.
¿Desea sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>SaveToGame</name>
    <message>
        <source>Quake runs autoexec.cfg at every start, after config.cfg (through quake.rc: the original engine, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).</source>
        <translation>Quake ejecuta autoexec.cfg en cada inicio, tras config.cfg (mediante quake.rc: el motor original, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).</translation>
    </message>
    <message>
        <source>Quake II runs autoexec.cfg at every start, after config.cfg (the original engine from the game&apos;s own baseq2 only; Yamagi Quake II and Q2PRO also from their own folder).</source>
        <translation>Quake II ejecuta autoexec.cfg en cada inicio, tras config.cfg (el motor original solo desde el baseq2 del juego; Yamagi Quake II y Q2PRO también desde su propia carpeta).</translation>
    </message>
    <message>
        <source>Half-Life runs autoexec.cfg at every start, after config.cfg (through valve.rc: Steam&apos;s engine and Xash3D).</source>
        <translation>Half-Life ejecuta autoexec.cfg en cada inicio, tras config.cfg (mediante valve.rc: el motor de Steam y Xash3D).</translation>
    </message>
    <message>
        <source>Quake III Arena runs autoexec.cfg at every start, after q3config.cfg (the original engine and ioquake3).</source>
        <translation>Quake III Arena ejecuta autoexec.cfg en cada inicio, tras q3config.cfg (el motor original e ioquake3).</translation>
    </message>
    <message>
        <source>  (game files)</source>
        <translation>  (archivos del juego)</translation>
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

El archivo reemplazado se conservó como:
%1</translation>
    </message>
    <message>
        <source>

Older backups deleted (the %1 newest are kept):
%2</source>
        <translation>

Copias antiguas eliminadas (se conservan las %1 más recientes):
%2</translation>
    </message>
    <message>
        <source>Save to Game</source>
        <translation>Guardar en el juego</translation>
    </message>
    <message>
        <source>Folders of %1 found on this computer:</source>
        <translation>Carpetas de %1 encontradas en este equipo:</translation>
    </message>
    <message>
        <source>No folder of %1 was found: choose one.</source>
        <translation>No se encontró ninguna carpeta de %1: elija una.</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Otra carpeta...</translation>
    </message>
    <message>
        <source>&amp;%1, the file the game runs by itself at start</source>
        <translation>&amp;%1, el archivo que el juego ejecuta solo al iniciar</translation>
    </message>
    <message>
        <source>A&amp;nother name:</source>
        <translation>Otro &amp;nombre:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The game does not run %1 by itself. Add this line to %2, or type it in the game&apos;s console: %3</source>
        <translation>El juego no ejecuta %1 por sí solo. Añada esta línea a %2 o escríbala en la consola del juego: %3</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Elegida: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name: type a name without a folder, colon or quotes.</source>
        <translation>«%1» no es un nombre de archivo: escriba un nombre sin carpeta, dos puntos ni comillas.</translation>
    </message>
    <message>
        <source>%1 writes %2 itself when it quits, over what is saved here. Save anyway?</source>
        <translation>%1 escribe %2 al salir y sobrescribe lo que se guarde aquí. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>
Nothing in the folder was changed.</source>
        <translation>
No se cambió nada en la carpeta.</translation>
    </message>
    <message>
        <source>The %1 config was saved as:
%2</source>
        <translation>La config de %1 se guardó como:
%2</translation>
    </message>
    <message>
        <source>

Add this line to %1, or type it in the game&apos;s console:
%2</source>
        <translation>

Añada esta línea a %1 o escríbala en la consola del juego:
%2</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>No backups of %1 in this folder.</source>
        <translation>No hay copias de %1 en esta carpeta.</translation>
    </message>
    <message>
        <source>The text of the backup selected:</source>
        <translation>Texto de la copia seleccionada:</translation>
    </message>
    <message>
        <source>Put the backup of %1 back as %2?
The current %2 is kept as a backup first.</source>
        <translation>¿Restaurar la copia del %1 como %2?
El %2 actual se guarda antes como copia.</translation>
    </message>
    <message>
        <source>%1 was restored from the backup of %2.</source>
        <translation>%1 se restauró desde la copia del %2.</translation>
    </message>
</context>
<context>
    <name>Snippets</name>
    <message>
        <source>Zoom toggle on Z (field of view 40, back to 90)</source>
        <translation>Zoom sí/no con Z (campo de visión 40, vuelve a 90)</translation>
    </message>
    <message>
        <source>Crosshair on and off with C</source>
        <translation>Punto de mira sí/no con C</translation>
    </message>
    <message>
        <source>Quick say: F7 to everyone, F8 to your team</source>
        <translation>Chat rápido: F7 a todos, F8 a tu equipo</translation>
    </message>
    <message>
        <source>Rocket jump while R is held (rocket launcher in hand)</source>
        <translation>Rocket jump mientras se mantiene R (lanzacohetes en mano)</translation>
    </message>
    <message>
        <source>Quick say: F8 to everyone, F9 to your team</source>
        <translation>Chat rápido: F8 a todos, F9 a tu equipo</translation>
    </message>
    <message>
        <source>Duck jump while X is held</source>
        <translation>Salto agachado mientras se mantiene X</translation>
    </message>
    <message>
        <source>Zoom toggle on Z</source>
        <translation>Zoom sí/no con Z</translation>
    </message>
    <message>
        <source>Rocket jump on R: look down, jump and fire (rocket launcher in hand)</source>
        <translation>Rocket jump con R: mirar abajo, saltar y disparar (lanzacohetes en mano)</translation>
    </message>
    <message>
        <source>Insert Snippet</source>
        <translation>Insertar fragmento</translation>
    </message>
    <message>
        <source>Demo recording: F11 starts (demos/mydemo.dm2), F12 stops</source>
        <translation>Grabar demo: F11 empieza (demos/mydemo.dm2), F12 para</translation>
    </message>
    <message>
        <source>Demo recording: F11 starts (mydemo.dem), F12 stops</source>
        <translation>Grabar demo: F11 empieza (mydemo.dem), F12 para</translation>
    </message>
    <message>
        <source>Demo recording: F9 starts (demo0000, demo0001 ...), F10 stops</source>
        <translation>Grabar demo: F9 empieza (demo0000, demo0001 ...), F10 para</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trabajando...</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Loading Controls and Images...</source>
        <translation>Cargando controles e imágenes...</translation>
    </message>
    <message>
        <source>Vevaruza is allready running</source>
        <translation>Vevaruza ya se está ejecutando</translation>
    </message>
</context>
<context>
    <name>TextRule</name>
    <message>
        <source>Digits only: %1 reads this as a number.</source>
        <translation>Solo dígitos: %1 lee esto como un número.</translation>
    </message>
    <message>
        <source>%1 refuses &quot;%2&quot; here.</source>
        <translation>%1 no admite «%2» aquí.</translation>
    </message>
    <message>
        <source>%1 keeps no more than %2 characters here.</source>
        <translation>%1 no guarda más de %2 caracteres aquí.</translation>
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
        <translation>Teclas estándar</translation>
    </message>
    <message>
        <source>Use Game&apos;s Own Settings</source>
        <translation>Ajustes del juego</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Aplicar a otro juego</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Cargar ajustes predeterminados</translation>
    </message>
    <message>
        <source>Remove default config</source>
        <translation>Eliminar config predeterminada</translation>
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
        <translation>el editor</translation>
    </message>
    <message>
        <source>The text of %1 has changed.

Save it before %2?</source>
        <translation>El texto en %1 ha cambiado.

¿Guardarlo antes de %2?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>abrir otro archivo</translation>
    </message>
    <message>
        <source>you close it</source>
        <translation>cerrarlo</translation>
    </message>
    <message>
        <source>you exit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>The settings of %1 have changed since they were last saved.

Save them as default before %2?</source>
        <translation>Los ajustes de %1 han cambiado desde la última vez que se guardaron.

¿Guardarlos como predeterminados antes de %2?</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Guardar como predeterminado</translation>
    </message>
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
%3</source>
        <translation>No se pudieron guardar los predeterminados de %1 en «%2».
%3</translation>
    </message>
</context>
</TS>
