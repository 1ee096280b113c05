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
    <message>
        <source>Most lines of &quot;%1&quot; are no command %2 knows: it may not be a config.

Import it anyway?</source>
        <translation>Die meisten Zeilen von „%1“ sind keine Befehle, die %2 kennt: Es ist womöglich keine Config.

Trotzdem importieren?</translation>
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
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
</source>
        <translation>Die Standardwerte für %1 konnten nicht in „%2“ gespeichert werden.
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
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Choose a Game Folder</source>
        <translation>Spielordner wählen</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Config importieren</translation>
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
    <message>
        <source>restored</source>
        <translation>wiederhergestellt</translation>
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
    <message>
        <source>
The file was read as UTF-16 text.</source>
        <translation>
Die Datei wurde als UTF-16-Text gelesen.</translation>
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
    <message>
        <source>&quot;%1&quot; is already bound to %2.
</source>
        <translation>„%1“ ist bereits mit %2 belegt.
</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>&amp;Tauschen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Swap: %1 gets %2, the key %3 has now</source>
        <translation>Tauschen: %1 erhält %2, die Taste von %3</translation>
    </message>
    <message>
        <source>Swap: %1 gets (none), as %2 has no key now</source>
        <translation>Tauschen: %1 erhält (keine), da %2 noch keine Taste hat</translation>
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
        <translation>; die anderen erhalten (keine).
</translation>
    </message>
    <message>
        <source>Replace: %1 %2 (none).</source>
        <translation>Ersetzen: %1 %2 (keine).</translation>
    </message>
    <message>
        <source>gets</source>
        <translation>erhält</translation>
    </message>
    <message>
        <source>get</source>
        <translation>erhalten</translation>
    </message>
</context>
<context>
    <name>KeyboardMap</name>
    <message>
        <source>Strafe left</source>
        <translation>Links strafen</translation>
    </message>
    <message>
        <source>Strafe right</source>
        <translation>Rechts strafen</translation>
    </message>
    <message>
        <source>Attack 2</source>
        <translation>Angriff 2</translation>
    </message>
    <message>
        <source>Screen shot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>No game binds this key.</source>
        <translation>Kein Spiel belegt diese Taste.</translation>
    </message>
    <message>
        <source>%1 cannot bind this key.</source>
        <translation>%1 kann diese Taste nicht belegen.</translation>
    </message>
    <message>
        <source>Not bound</source>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <source>Bound twice: %1 keeps only the last bind of %2.</source>
        <translation>Doppelt belegt: %1 behält nur das letzte bind für %2.</translation>
    </message>
    <message>
        <source>%1 cannot bind</source>
        <translation>%1 nicht belegbar</translation>
    </message>
    <message>
        <source>Bound twice</source>
        <translation>Doppelt belegt</translation>
    </message>
    <message>
        <source>Click a key to bind it; rest the pointer on a key for its commands.</source>
        <translation>Taste anklicken, um sie zu belegen; Zeiger auf einer Taste zeigt ihre Befehle.</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>%1 binds:</source>
        <translation>%1 belegt:</translation>
    </message>
    <message>
        <source>Swap: %1 gets %2, the key %3 has now.
Replace: %1 gets (none).</source>
        <translation>Tauschen: %1 erhält %2, die Taste von %3.
Ersetzen: %1 erhält (keine).</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Keyboard Map</source>
        <translation>Tastaturbelegung</translation>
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
    <message>
        <source>Keyboard &amp;Map</source>
        <translation>&amp;Tastaturbelegung</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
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
    <name>SaveAs</name>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you wish to overwrite the file?</source>
        <translation>Die Datei „%1“ ist bereits vorhanden.
Soll sie überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>SaveToGame</name>
    <message>
        <source>Quake runs autoexec.cfg at every start, after config.cfg (through quake.rc: the original engine, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).</source>
        <translation>Quake führt autoexec.cfg bei jedem Start nach config.cfg aus (über quake.rc: Original-Engine, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).</translation>
    </message>
    <message>
        <source>Quake II runs autoexec.cfg at every start, after config.cfg (the original engine from the game&apos;s own baseq2 only; Yamagi Quake II and Q2PRO also from their own folder).</source>
        <translation>Quake II führt autoexec.cfg bei jedem Start nach config.cfg aus (die Original-Engine nur aus dem baseq2 des Spiels; Yamagi Quake II und Q2PRO auch aus ihrem eigenen Ordner).</translation>
    </message>
    <message>
        <source>Half-Life runs autoexec.cfg at every start, after config.cfg (through valve.rc: Steam&apos;s engine and Xash3D).</source>
        <translation>Half-Life führt autoexec.cfg bei jedem Start nach config.cfg aus (über valve.rc: die Steam-Engine und Xash3D).</translation>
    </message>
    <message>
        <source>Quake III Arena runs autoexec.cfg at every start, after q3config.cfg (the original engine and ioquake3).</source>
        <translation>Quake III Arena führt autoexec.cfg bei jedem Start nach q3config.cfg aus (Original-Engine und ioquake3).</translation>
    </message>
    <message>
        <source>  (game files)</source>
        <translation>  (Spieldateien)</translation>
    </message>
    <message>
        <source>Saved into before: %1</source>
        <translation>Zuletzt verwendet: %1</translation>
    </message>
    <message>
        <source>

The file it replaced was kept as:
%1</source>
        <translation>

Die ersetzte Datei wurde aufbewahrt als:
%1</translation>
    </message>
    <message>
        <source>

Older backups deleted (the %1 newest are kept):
%2</source>
        <translation>

Ältere Sicherungen gelöscht (die %1 neuesten bleiben):
%2</translation>
    </message>
    <message>
        <source>Save to Game</source>
        <translation>Ins Spiel speichern</translation>
    </message>
    <message>
        <source>Folders of %1 found on this computer:</source>
        <translation>Auf diesem Computer gefundene Ordner von %1:</translation>
    </message>
    <message>
        <source>No folder of %1 was found: choose one.</source>
        <translation>Kein Ordner von %1 gefunden: bitte einen wählen.</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Anderer Ordner...</translation>
    </message>
    <message>
        <source>&amp;%1, the file the game runs by itself at start</source>
        <translation>&amp;%1, die Datei, die das Spiel beim Start selbst ausführt</translation>
    </message>
    <message>
        <source>A&amp;nother name:</source>
        <translation>Anderer &amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The game does not run %1 by itself. Add this line to %2, or type it in the game&apos;s console: %3</source>
        <translation>Das Spiel führt %1 nicht selbst aus. Diese Zeile in %2 eintragen oder in der Konsole des Spiels eingeben: %3</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name: type a name without a folder, colon or quotes.</source>
        <translation>„%1“ ist kein Dateiname: bitte einen Namen ohne Ordner, Doppelpunkt oder Anführungszeichen eingeben.</translation>
    </message>
    <message>
        <source>%1 writes %2 itself when it quits, over what is saved here. Save anyway?</source>
        <translation>%1 schreibt %2 beim Beenden selbst und überschreibt, was hier gespeichert wird. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>
Nothing in the folder was changed.</source>
        <translation>
Im Ordner wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The %1 config was saved as:
%2</source>
        <translation>Die Config für %1 wurde gespeichert als:
%2</translation>
    </message>
    <message>
        <source>

Add this line to %1, or type it in the game&apos;s console:
%2</source>
        <translation>

Diese Zeile in %1 eintragen oder in der Konsole des Spiels eingeben:
%2</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>No backups of %1 in this folder.</source>
        <translation>Keine Sicherungen von %1 in diesem Ordner.</translation>
    </message>
    <message>
        <source>The text of the backup selected:</source>
        <translation>Text der gewählten Sicherung:</translation>
    </message>
    <message>
        <source>Put the backup of %1 back as %2?
The current %2 is kept as a backup first.</source>
        <translation>Die Sicherung vom %1 als %2 zurückspielen?
Die aktuelle %2 wird vorher gesichert.</translation>
    </message>
    <message>
        <source>%1 was restored from the backup of %2.</source>
        <translation>%1 wurde aus der Sicherung vom %2 wiederhergestellt.</translation>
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
        <source>Quick say: F8 to everyone, F9 to your team</source>
        <translation>Schnellchat: F8 an alle, F9 ans Team</translation>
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
        <source>Rocket jump on R: look down, jump and fire (rocket launcher in hand)</source>
        <translation>Rocketjump auf R: nach unten sehen, springen, feuern (Raketenwerfer in der Hand)</translation>
    </message>
    <message>
        <source>Insert Snippet</source>
        <translation>Baustein einfügen</translation>
    </message>
    <message>
        <source>Demo recording: F11 starts (demos/mydemo.dm2), F12 stops</source>
        <translation>Demo-Aufnahme: F11 startet (demos/mydemo.dm2), F12 stoppt</translation>
    </message>
    <message>
        <source>Demo recording: F11 starts (mydemo.dem), F12 stops</source>
        <translation>Demo-Aufnahme: F11 startet (mydemo.dem), F12 stoppt</translation>
    </message>
    <message>
        <source>Demo recording: F9 starts (demo0000, demo0001 ...), F10 stops</source>
        <translation>Demo-Aufnahme: F9 startet (demo0000, demo0001 ...), F10 stoppt</translation>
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
<context>
    <name>TextRule</name>
    <message>
        <source>Digits only: %1 reads this as a number.</source>
        <translation>Nur Ziffern: %1 liest dies als Zahl.</translation>
    </message>
    <message>
        <source>%1 refuses &quot;%2&quot; here.</source>
        <translation>%1 lehnt „%2“ hier ab.</translation>
    </message>
    <message>
        <source>%1 keeps no more than %2 characters here.</source>
        <translation>%1 behält hier höchstens %2 Zeichen.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Import Config</source>
        <translation>Config importieren</translation>
    </message>
    <message>
        <source>Use Standard Keys</source>
        <translation>Standardtasten verwenden</translation>
    </message>
    <message>
        <source>Use Game&apos;s Own Settings</source>
        <translation>Einstellungen des Spiels verwenden</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Standardeinstellungen laden</translation>
    </message>
    <message>
        <source>Remove default config</source>
        <translation>Standard-Config entfernen</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
</context>
<context>
    <name>Unsaved</name>
    <message>
        <source>the import</source>
        <translation>dem Import</translation>
    </message>
    <message>
        <source>the editor</source>
        <translation>dem Editor</translation>
    </message>
    <message>
        <source>The text of %1 has changed.

Save it before %2?</source>
        <translation>Der Text in %1 wurde geändert.

Vor %2 speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>you open another file</source>
        <translation>dem Öffnen einer anderen Datei</translation>
    </message>
    <message>
        <source>you close it</source>
        <translation>dem Schließen</translation>
    </message>
    <message>
        <source>you exit</source>
        <translation>dem Beenden</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>The settings of %1 have changed since they were last saved.

Save them as default before %2?</source>
        <translation>Die Einstellungen von %1 wurden seit dem letzten Speichern geändert.

Vor %2 als Standard speichern?</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Als Standard speichern</translation>
    </message>
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
%3</source>
        <translation>Die Standardwerte von %1 konnten nicht in „%2“ gespeichert werden.
%3</translation>
    </message>
</context>
</TS>
