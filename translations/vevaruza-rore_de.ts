<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Commands</name>
    <message>
        <source>Replace the keys of %1 with the standard layout?</source>
        <translation>Die Tasten von %1 durch die Standardbelegung ersetzen?</translation>
    </message>
    <message>
        <source>Replace the settings of %1 with the game&apos;s own values? The keys stay as they are.</source>
        <translation>Die Einstellungen von %1 durch die Werte des Spiels ersetzen? Die Tasten bleiben, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>ConfigEditor</name>
    <message>
        <source> Config-Editor: </source>
        <translation> Config-Editor: </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Datei:</translation>
    </message>
</context>
<context>
    <name>ConfigPreview</name>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Config Preview</source>
        <translation>Config-Vorschau</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite File.</source>
        <translation>Datei überschreiben</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the file?</source>
        <translation>Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>Can&apos;t Apply settings to itself</source>
        <translation>Einstellungen können nicht auf dasselbe Spiel übertragen werden</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Reset to Default settings for:</source>
        <translation>Auf Standard zurücksetzen für:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Apply the settings for</source>
        <translation>Einstellungen von</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>auf:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Als Standard speichern</translation>
    </message>
    <message>
        <source>Save settings for:</source>
        <translation>Einstellungen von:</translation>
    </message>
    <message>
        <source>as default.</source>
        <translation>speichern.</translation>
    </message>
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
%3: %4
</source>
        <translation>Die Standardwerte von %1 konnten nicht in „%2“ gespeichert werden.
%3: %4
</translation>
    </message>
    <message>
        <source>No file was changed.</source>
        <translation>Keine Datei wurde geändert.</translation>
    </message>
    <message>
        <source>Saved: %1. Not saved: %2.</source>
        <translation>Gespeichert: %1. Nicht gespeichert: %2.</translation>
    </message>
    <message>
        <source>Load Default Settings</source>
        <translation>Standardeinstellungen laden</translation>
    </message>
    <message>
        <source>Remove Default Settings</source>
        <translation>Standardeinstellungen entfernen</translation>
    </message>
    <message>
        <source>Load Default config-files for:</source>
        <translation>Standard-Configs laden für:</translation>
    </message>
    <message>
        <source>Remove Default config-files for:</source>
        <translation>Standard-Configs entfernen für:</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Remove Files</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Some saved defaults in &quot;%1&quot; could not be loaded:
</source>
        <translation>Einige gespeicherte Standardwerte in „%1“ konnten nicht geladen werden:
</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Save Config as...</source>
        <translation>Config speichern unter...</translation>
    </message>
    <message>
        <source>Config file (*.CFG)</source>
        <translation>Config-Datei (*.CFG)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>saved</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importiert</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be %2.</source>
        <translation>Die Datei „%1“ konnte nicht %2 werden.</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>gelöscht</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>No saved defaults were found for any game.

Start with each game&apos;s own settings and the standard keys on all four pages, or with empty pages?</source>
        <translation>Für keines der Spiele wurden gespeicherte Standardwerte gefunden.

Mit den Einstellungen der Spiele und der Standardbelegung auf allen vier Seiten beginnen oder mit leeren Seiten?</translation>
    </message>
    <message>
        <source>Game&apos;s Own Settings</source>
        <translation>Einstellungen der Spiele</translation>
    </message>
    <message>
        <source>Empty Pages</source>
        <translation>Leere Seiten</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>&quot;%1&quot; was imported into the %2 page.

</source>
        <translation>„%1“ wurde in die Seite von %2 importiert.

</translation>
    </message>
    <message>
        <source>Settings taken: %1
Keys taken: %2
Lines added to the alias text: %3</source>
        <translation>Übernommene Einstellungen: %1
Übernommene Tasten: %2
Zeilen im Alias-Text ergänzt: %3</translation>
    </message>
    <message>
        <source>
Of them kept as comments, as they would undo the page: %1</source>
        <translation>
Davon als Kommentar behalten, da sie die Seite aufheben würden: %1</translation>
    </message>
    <message>
        <source>
The config clears the game&apos;s binds first (unbindall), as the file did.</source>
        <translation>
Die Config löscht zuerst die Tastenbelegung des Spiels (unbindall), wie die Datei.</translation>
    </message>
    <message>
        <source>
The file&apos;s own alias text was taken back as it was.</source>
        <translation>
Der eigene Alias-Text der Datei wurde unverändert übernommen.</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>%1 is not in the key list.</source>
        <translation>%1 steht nicht in der Tastenliste.</translation>
    </message>
    <message>
        <source>That key</source>
        <translation>Diese Taste</translation>
    </message>
    <message>
        <source>Press the key or mouse button for %1. Esc cancels.</source>
        <translation>Taste oder Maustaste für „%1“ drücken. Esc bricht ab.</translation>
    </message>
    <message>
        <source>That mouse button</source>
        <translation>Diese Maustaste</translation>
    </message>
    <message>
        <source>A sideways wheel turn</source>
        <translation>Das seitliche Kippen des Mausrads</translation>
    </message>
    <message>
        <source>Press a Key...</source>
        <translation>Taste drücken...</translation>
    </message>
    <message>
        <source>Press a Key</source>
        <translation>Taste drücken</translation>
    </message>
    <message>
        <source>Ctrl+K or right-click, Press a Key...: bind the key or button you press</source>
        <translation>Strg+K oder Rechtsklick, Taste drücken...: die gedrückte Taste oder Maustaste belegen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be bound in %2.</source>
        <translation>„%1“ kann in %2 nicht belegt werden.</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>00 - White</source>
        <translation>00 - Weiß</translation>
    </message>
    <message>
        <source>01 - Brown</source>
        <translation>01 - Braun</translation>
    </message>
    <message>
        <source>02 - Bright Blue</source>
        <translation>02 - Hellblau</translation>
    </message>
    <message>
        <source>03 - Green</source>
        <translation>03 - Grün</translation>
    </message>
    <message>
        <source>04 - Red</source>
        <translation>04 - Rot</translation>
    </message>
    <message>
        <source>05 - Moss Green</source>
        <translation>05 - Moosgrün</translation>
    </message>
    <message>
        <source>06 - Gold yellow</source>
        <translation>06 - Goldgelb</translation>
    </message>
    <message>
        <source>07 - White-Pink</source>
        <translation>07 - Weißrosa</translation>
    </message>
    <message>
        <source>08 - Bright Purple</source>
        <translation>08 - Helllila</translation>
    </message>
    <message>
        <source>09 - Dark Purple</source>
        <translation>09 - Dunkellila</translation>
    </message>
    <message>
        <source>10 - White-Pink</source>
        <translation>10 - Weißrosa</translation>
    </message>
    <message>
        <source>11 - Emerald green</source>
        <translation>11 - Smaragdgrün</translation>
    </message>
    <message>
        <source>12 - Yellow</source>
        <translation>12 - Gelb</translation>
    </message>
    <message>
        <source>13 - Blue</source>
        <translation>13 - Blau</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select what game to create a config-file for</source>
        <translation>Wählen Sie das Spiel, für das eine Config erstellt wird</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save as Default</source>
        <translation>Als &amp;Standard speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import Config...</source>
        <translation>Config &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Apply to All</source>
        <translation>&amp;Übertragen...</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>Einstellungen &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Load default settings</source>
        <translation>Standardeinstellungen &amp;laden</translation>
    </message>
    <message>
        <source>R&amp;emove default config</source>
        <translation>Standard-Config &amp;entfernen</translation>
    </message>
    <message>
        <source>Use &amp;Standard Keys</source>
        <translation>Standard&amp;tasten verwenden</translation>
    </message>
    <message>
        <source>Use &amp;Game&apos;s Own Settings</source>
        <translation>Einstellungen des &amp;Spiels verwenden</translation>
    </message>
    <message>
        <source>Leave &amp;Out the Game&apos;s Own Values</source>
        <translation>Werte des Spiels &amp;auslassen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Config &amp;Preview</source>
        <translation>Config-&amp;Vorschau</translation>
    </message>
    <message>
        <source>Loading Complete. Standby...</source>
        <translation>Laden abgeschlossen. Bitte warten...</translation>
    </message>
    <message>
        <source>Save to &amp;Game...</source>
        <translation>Ins &amp;Spiel speichern...</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You can&apos;t use the same key twice</source>
        <translation>Eine Taste kann nicht zweimal belegt werden</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Attack:</source>
        <translation>Angriff:</translation>
    </message>
    <message>
        <source>Change weapon:</source>
        <translation>Waffe wechseln:</translation>
    </message>
    <message>
        <source>Jump/Swim up:</source>
        <translation>Springen/Hoch:</translation>
    </message>
    <message>
        <source>Walk forward:</source>
        <translation>Vorwärts:</translation>
    </message>
    <message>
        <source>Backspeed:</source>
        <translation>Rückwärts:</translation>
    </message>
    <message>
        <source>Turn Left:</source>
        <translation>Links drehen:</translation>
    </message>
    <message>
        <source>Turn Right:</source>
        <translation>Rechts drehen:</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>Rennen:</translation>
    </message>
    <message>
        <source>Step Left:</source>
        <translation>Schritt links:</translation>
    </message>
    <message>
        <source>Step Right</source>
        <translation>Schritt rechts</translation>
    </message>
    <message>
        <source>Sidestep:</source>
        <translation>Seitwärts:</translation>
    </message>
    <message>
        <source>Look up:</source>
        <translation>Nach oben sehen:</translation>
    </message>
    <message>
        <source>Look down:</source>
        <translation>Nach unten sehen:</translation>
    </message>
    <message>
        <source>Center view:</source>
        <translation>Blick zentrieren:</translation>
    </message>
    <message>
        <source>Mouse look:</source>
        <translation>Mausblick:</translation>
    </message>
    <message>
        <source>Keyboard look:</source>
        <translation>Tastaturblick:</translation>
    </message>
    <message>
        <source>Swim up:</source>
        <translation>Hochschwimmen:</translation>
    </message>
    <message>
        <source>Swim down:</source>
        <translation>Abtauchen:</translation>
    </message>
    <message>
        <source>Show scores:</source>
        <translation>Punktestand:</translation>
    </message>
    <message>
        <source>Send message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Team message:</source>
        <translation>Teamnachricht:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Shirt Color:</source>
        <translation>Hemdfarbe:</translation>
    </message>
    <message>
        <source>Pants Color:</source>
        <translation>Hosenfarbe:</translation>
    </message>
    <message>
        <source>Allways run</source>
        <translation>Immer rennen</translation>
    </message>
    <message>
        <source>Invert mouse</source>
        <translation>Maus umkehren</translation>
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
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Mouse Look</source>
        <translation>Mausblick</translation>
    </message>
    <message>
        <source>Screen Size:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Mouse speed:</source>
        <translation>Mausempfindl.:</translation>
    </message>
    <message>
        <source>Cd Music volume:</source>
        <translation>CD-Musik:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Next weapon:</source>
        <translation>Nächste Waffe:</translation>
    </message>
    <message>
        <source>Forward walk:</source>
        <translation>Vorwärts:</translation>
    </message>
    <message>
        <source>Backpedal:</source>
        <translation>Rückwärts:</translation>
    </message>
    <message>
        <source>Step Right:</source>
        <translation>Schritt rechts:</translation>
    </message>
    <message>
        <source>Up/Jump:</source>
        <translation>Hoch/Springen:</translation>
    </message>
    <message>
        <source>Down/Crouch:</source>
        <translation>Runter/Ducken:</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Inventar:</translation>
    </message>
    <message>
        <source>Use item:</source>
        <translation>Gegenst. benutzen:</translation>
    </message>
    <message>
        <source>Drop item:</source>
        <translation>Gegenst. ablegen:</translation>
    </message>
    <message>
        <source>Previous item:</source>
        <translation>Vorh. Gegenst.:</translation>
    </message>
    <message>
        <source>Next item:</source>
        <translation>Nächster Gegenst.:</translation>
    </message>
    <message>
        <source>Help Computer:</source>
        <translation>Hilfe-Computer:</translation>
    </message>
    <message>
        <source>Send Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Skin:</translation>
    </message>
    <message>
        <source>Handness:</source>
        <translation>Hand:</translation>
    </message>
    <message>
        <source>Crosshair:</source>
        <translation>Fadenkreuz:</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Freier Blick</translation>
    </message>
    <message>
        <source>Cd music</source>
        <translation>CD-Musik</translation>
    </message>
    <message>
        <source>Use Joystick</source>
        <translation>Joystick nutzen</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Effekte:</translation>
    </message>
    <message>
        <source>Server List:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Move forward:</source>
        <translation>Vorwärts:</translation>
    </message>
    <message>
        <source>Move back:</source>
        <translation>Rückwärts:</translation>
    </message>
    <message>
        <source>Move left (strafe):</source>
        <translation>Links (Strafe):</translation>
    </message>
    <message>
        <source>Move right (strafe):</source>
        <translation>Rechts (Strafe):</translation>
    </message>
    <message>
        <source>Jump:</source>
        <translation>Springen:</translation>
    </message>
    <message>
        <source>Duck:</source>
        <translation>Ducken:</translation>
    </message>
    <message>
        <source>Look ahead:</source>
        <translation>Geradeaus sehen:</translation>
    </message>
    <message>
        <source>Strafe modifier:</source>
        <translation>Strafe-Taste:</translation>
    </message>
    <message>
        <source>Primary attack:</source>
        <translation>Primärangriff:</translation>
    </message>
    <message>
        <source>Secondary attack:</source>
        <translation>Sekundärangriff:</translation>
    </message>
    <message>
        <source>Reload weapon:</source>
        <translation>Nachladen:</translation>
    </message>
    <message>
        <source>Walk:</source>
        <translation>Gehen:</translation>
    </message>
    <message>
        <source>Flashlight:</source>
        <translation>Taschenlampe:</translation>
    </message>
    <message>
        <source>Spray logo:</source>
        <translation>Logo sprühen:</translation>
    </message>
    <message>
        <source>Weapon Cat.  1:</source>
        <translation>Waffengr. 1:</translation>
    </message>
    <message>
        <source>Weapon Cat.  2:</source>
        <translation>Waffengr. 2:</translation>
    </message>
    <message>
        <source>Weapon Cat.  3:</source>
        <translation>Waffengr. 3:</translation>
    </message>
    <message>
        <source>Weapon Cat.  4:</source>
        <translation>Waffengr. 4:</translation>
    </message>
    <message>
        <source>Weapon Cat.  5:</source>
        <translation>Waffengr. 5:</translation>
    </message>
    <message>
        <source>Previous weapon:</source>
        <translation>Vorherige Waffe:</translation>
    </message>
    <message>
        <source>Last weapon:</source>
        <translation>Letzte Waffe:</translation>
    </message>
    <message>
        <source>Display scores:</source>
        <translation>Punktestand:</translation>
    </message>
    <message>
        <source>Chat:</source>
        <translation>Chat:</translation>
    </message>
    <message>
        <source>Take screen shot:</source>
        <translation>Screenshot:</translation>
    </message>
    <message>
        <source>Quick save:</source>
        <translation>Schnellspeichern:</translation>
    </message>
    <message>
        <source>Quick load:</source>
        <translation>Schnellladen:</translation>
    </message>
    <message>
        <source>Pause Game:</source>
        <translation>Pause:</translation>
    </message>
    <message>
        <source>Quit Game:</source>
        <translation>Spiel beenden:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Spielername:</translation>
    </message>
    <message>
        <source>Multiplayer decal limit:</source>
        <translation>Decal-Limit (Mehrsp.):</translation>
    </message>
    <message>
        <source>Player model:</source>
        <translation>Spielermodell:</translation>
    </message>
    <message>
        <source>Reverse mouse</source>
        <translation>Maus umkehren</translation>
    </message>
    <message>
        <source>Mouse look</source>
        <translation>Mausblick</translation>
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
        <translation>Mausfilter</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Joystick look</source>
        <translation>Joystick-Blick</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Zielhilfe</translation>
    </message>
    <message>
        <source>Mouse sensitivity:</source>
        <translation>Mausempfindl.:</translation>
    </message>
    <message>
        <source>Loook Up:</source>
        <translation>Nach oben sehen:</translation>
    </message>
    <message>
        <source>Look Down:</source>
        <translation>Nach unten sehen:</translation>
    </message>
    <message>
        <source>Center View:</source>
        <translation>Blick zentrieren:</translation>
    </message>
    <message>
        <source>Zoom View:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Run / Walk:</source>
        <translation>Rennen/Gehen:</translation>
    </message>
    <message>
        <source>Walk Forward:</source>
        <translation>Vorwärts:</translation>
    </message>
    <message>
        <source>Up / Jump:</source>
        <translation>Hoch/Springen:</translation>
    </message>
    <message>
        <source>Down / Crouch:</source>
        <translation>Runter/Ducken:</translation>
    </message>
    <message>
        <source>Sidestep / Turn:</source>
        <translation>Seitwärts/Drehen:</translation>
    </message>
    <message>
        <source>Next Weapon:</source>
        <translation>Nächste Waffe:</translation>
    </message>
    <message>
        <source>Prev. Weapon:</source>
        <translation>Vorh. Waffe:</translation>
    </message>
    <message>
        <source>Show Scores:</source>
        <translation>Punktestand:</translation>
    </message>
    <message>
        <source>Use Item:</source>
        <translation>Gegenst. benutzen:</translation>
    </message>
    <message>
        <source>Gesture:</source>
        <translation>Geste:</translation>
    </message>
    <message>
        <source>Chat -Team:</source>
        <translation>Chat – Team:</translation>
    </message>
    <message>
        <source>Chat -Target:</source>
        <translation>Chat – Ziel:</translation>
    </message>
    <message>
        <source>Chat -Attacker:</source>
        <translation>Chat – Angreifer:</translation>
    </message>
    <message>
        <source>Gauntlet:</source>
        <translation>Gauntlet:</translation>
    </message>
    <message>
        <source>Machinegun:</source>
        <translation>Maschinengewehr:</translation>
    </message>
    <message>
        <source>Shotgun:</source>
        <translation>Schrotflinte:</translation>
    </message>
    <message>
        <source>Grenade L.</source>
        <translation>Granatwerfer</translation>
    </message>
    <message>
        <source>Rocket L.</source>
        <translation>Raketenwerfer</translation>
    </message>
    <message>
        <source>Lightning:</source>
        <translation>Blitzkanone:</translation>
    </message>
    <message>
        <source>Railgun:</source>
        <translation>Railgun:</translation>
    </message>
    <message>
        <source>Plasma Gun:</source>
        <translation>Plasmagewehr:</translation>
    </message>
    <message>
        <source>BFG:</source>
        <translation>BFG:</translation>
    </message>
    <message>
        <source>Grappling Hook:</source>
        <translation>Enterhaken:</translation>
    </message>
    <message>
        <source>Player Model:</source>
        <translation>Spielermodell:</translation>
    </message>
    <message>
        <source>Smooth Mouse</source>
        <translation>Maus glätten</translation>
    </message>
    <message>
        <source>Invert Mouse</source>
        <translation>Maus umkehren</translation>
    </message>
    <message>
        <source>Autoswitch weapons</source>
        <translation>Waffen autom. wechseln</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>Handicap:</translation>
    </message>
    <message>
        <source>Joystick treshold:</source>
        <translation>Joystick-Schwelle:</translation>
    </message>
    <message>
        <source> Controls: </source>
        <translation> Steuerung: </translation>
    </message>
    <message>
        <source> Multiplayer: </source>
        <translation> Mehrspieler: </translation>
    </message>
    <message>
        <source> Options: </source>
        <translation> Optionen: </translation>
    </message>
    <message>
        <source> Alias: </source>
        <translation> Alias: </translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Multiplay</source>
        <translation>Mehrsp.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source> Multiplay: </source>
        <translation> Mehrspieler: </translation>
    </message>
    <message>
        <source> Misc: </source>
        <translation> Sonstiges: </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Snippets</name>
    <message>
        <source>Zoom toggle on Z (field of view 40, back to 90)</source>
        <translation>Zoom an/aus mit Z (Sichtfeld 40, zurück auf 90)</translation>
    </message>
    <message>
        <source>Crosshair on and off with C</source>
        <translation>Fadenkreuz an/aus mit C</translation>
    </message>
    <message>
        <source>Quick say: F7 to everyone, F8 to your team</source>
        <translation>Schnellchat: F7 an alle, F8 ans Team</translation>
    </message>
    <message>
        <source>Rocket jump while R is held (rocket launcher in hand)</source>
        <translation>Rocketjump, solange R gehalten wird (Raketenwerfer in der Hand)</translation>
    </message>
    <message>
        <source>Demo recording on and off with F11 (demos/mydemo.dm2)</source>
        <translation>Demoaufnahme an/aus mit F11 (demos/mydemo.dm2)</translation>
    </message>
    <message>
        <source>Quick say: F8 to everyone, F9 to your team</source>
        <translation>Schnellchat: F8 an alle, F9 ans Team</translation>
    </message>
    <message>
        <source>Demo recording on and off with F11 (mydemo.dem)</source>
        <translation>Demoaufnahme an/aus mit F11 (mydemo.dem)</translation>
    </message>
    <message>
        <source>Duck jump while X is held</source>
        <translation>Ducksprung, solange X gehalten wird</translation>
    </message>
    <message>
        <source>Zoom toggle on Z</source>
        <translation>Zoom an/aus mit Z</translation>
    </message>
    <message>
        <source>Demo recording on and off with F9 (demo0000, demo0001 ...)</source>
        <translation>Demoaufnahme an/aus mit F9 (demo0000, demo0001 ...)</translation>
    </message>
    <message>
        <source>Rocket jump on R: look down, jump and fire (rocket launcher in hand)</source>
        <translation>Rocketjump auf R: nach unten sehen, springen, feuern (Raketenwerfer in der Hand)</translation>
    </message>
    <message>
        <source>Insert Snippet</source>
        <translation>Baustein einfügen</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Loading Controls and Images...</source>
        <translation>Steuerelemente und Bilder werden geladen...</translation>
    </message>
    <message>
        <source>Vevaruza is allready running</source>
        <translation>Vevaruza läuft bereits</translation>
    </message>
</context>
</TS>
