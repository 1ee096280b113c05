<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Commands</name>
    <message>
        <source>Replace the keys of %1 with the standard layout?</source>
        <translation>Zastąpić klawisze gry %1 układem standardowym?</translation>
    </message>
    <message>
        <source>Replace the settings of %1 with the game&apos;s own values? The keys stay as they are.</source>
        <translation>Zastąpić ustawienia gry %1 wartościami samej gry? Klawisze pozostaną bez zmian.</translation>
    </message>
    <message>
        <source>Most lines of &quot;%1&quot; are no command %2 knows: it may not be a config.

Import it anyway?</source>
        <translation>Większość wierszy w „%1” to nie polecenia znane %2: to może nie być config.

Zaimportować mimo to?</translation>
    </message>
</context>
<context>
    <name>ConfigEditor</name>
    <message>
        <source> Config-Editor: </source>
        <translation> Edytor configu: </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Plik:</translation>
    </message>
</context>
<context>
    <name>ConfigPreview</name>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Config Preview</source>
        <translation>Podgląd configu</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite File.</source>
        <translation>Nadpisz plik</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the file?</source>
        <translation>Czy nadpisać plik?</translation>
    </message>
    <message>
        <source>Can&apos;t Apply settings to itself</source>
        <translation>Nie można przenieść ustawień do tej samej gry</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Resetuj ustawienia</translation>
    </message>
    <message>
        <source>Reset to Default settings for:</source>
        <translation>Przywróć domyślne dla:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Przenieś ustawienia</translation>
    </message>
    <message>
        <source>Apply the settings for</source>
        <translation>Przenieś ustawienia gry</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Zapisz jako domyślne</translation>
    </message>
    <message>
        <source>Save settings for:</source>
        <translation>Ustawienia gry:</translation>
    </message>
    <message>
        <source>as default.</source>
        <translation>jako domyślne.</translation>
    </message>
    <message>
        <source>Load Default Settings</source>
        <translation>Wczytaj ustawienia domyślne</translation>
    </message>
    <message>
        <source>Remove Default Settings</source>
        <translation>Usuń ustawienia domyślne</translation>
    </message>
    <message>
        <source>Load Default config-files for:</source>
        <translation>Wczytaj domyślne configi:</translation>
    </message>
    <message>
        <source>Remove Default config-files for:</source>
        <translation>Usuń domyślne configi:</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Remove Files</source>
        <translation>Usuń pliki</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... i %1 więcej.</translation>
    </message>
    <message>
        <source>Some saved defaults in &quot;%1&quot; could not be loaded:
</source>
        <translation>Nie udało się wczytać części ustawień domyślnych z „%1”:
</translation>
    </message>
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
</source>
        <translation>Nie udało się zapisać domyślnych ustawień %1 w „%2”.
</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Save Config as...</source>
        <translation>Zapisz config jako...</translation>
    </message>
    <message>
        <source>Config file (*.CFG)</source>
        <translation>Plik configu (*.CFG)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>Choose a Game Folder</source>
        <translation>Wybierz folder gry</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Import configu</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>saved</source>
        <translation>zapisać</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>zaimportować</translation>
    </message>
    <message>
        <source>read</source>
        <translation>odczytać</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be %2.</source>
        <translation>Nie udało się %2 pliku „%1”.</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>usunąć</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>przywrócić</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>No saved defaults were found for any game.

Start with each game&apos;s own settings and the standard keys on all four pages, or with empty pages?</source>
        <translation>Nie znaleziono zapisanych ustawień domyślnych dla żadnej gry.

Zacząć od ustawień samych gier i standardowych klawiszy na wszystkich czterech stronach, czy od pustych stron?</translation>
    </message>
    <message>
        <source>Game&apos;s Own Settings</source>
        <translation>Ustawienia gier</translation>
    </message>
    <message>
        <source>Empty Pages</source>
        <translation>Puste strony</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>&quot;%1&quot; was imported into the %2 page.

</source>
        <translation>Plik „%1” zaimportowano na stronę gry %2.

</translation>
    </message>
    <message>
        <source>Settings taken: %1
Keys taken: %2
Lines added to the alias text: %3</source>
        <translation>Przejęte ustawienia: %1
Przejęte klawisze: %2
Wiersze dodane do aliasów: %3</translation>
    </message>
    <message>
        <source>
Of them kept as comments, as they would undo the page: %1</source>
        <translation>
W tym zachowane jako komentarz, bo cofnęłyby stronę: %1</translation>
    </message>
    <message>
        <source>
The config clears the game&apos;s binds first (unbindall), as the file did.</source>
        <translation>
Config najpierw czyści bindy gry (unbindall), tak jak plik.</translation>
    </message>
    <message>
        <source>
The file&apos;s own alias text was taken back as it was.</source>
        <translation>
Własny tekst aliasów pliku przejęto bez zmian.</translation>
    </message>
    <message>
        <source>
The file was read as UTF-16 text.</source>
        <translation>
Plik został odczytany jako tekst UTF-16.</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>%1 is not in the key list.</source>
        <translation>%1 nie ma na liście klawiszy.</translation>
    </message>
    <message>
        <source>That key</source>
        <translation>Tego klawisza</translation>
    </message>
    <message>
        <source>Press the key or mouse button for %1. Esc cancels.</source>
        <translation>Naciśnij klawisz lub przycisk myszy dla „%1”. Esc anuluje.</translation>
    </message>
    <message>
        <source>That mouse button</source>
        <translation>Tego przycisku myszy</translation>
    </message>
    <message>
        <source>A sideways wheel turn</source>
        <translation>Bocznego ruchu kółka</translation>
    </message>
    <message>
        <source>Press a Key...</source>
        <translation>Naciśnij klawisz...</translation>
    </message>
    <message>
        <source>Press a Key</source>
        <translation>Naciśnij klawisz</translation>
    </message>
    <message>
        <source>Ctrl+K or right-click, Press a Key...: bind the key or button you press</source>
        <translation>Ctrl+K lub prawy przycisk, Naciśnij klawisz...: przypisz naciśnięty klawisz lub przycisk</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be bound in %2.</source>
        <translation>„%1” nie może zostać przypisany w %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already bound to %2.
</source>
        <translation>„%1” jest już przypisany: %2.
</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>Za&amp;mień</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Za&amp;stąp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>Swap: %1 gets %2, the key %3 has now</source>
        <translation>Zamień: %1 dostaje %2, obecny klawisz %3</translation>
    </message>
    <message>
        <source>Swap: %1 gets (none), as %2 has no key now</source>
        <translation>Zamień: %1 dostaje (brak), bo %2 nie ma klawisza</translation>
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
        <translation>; pozostałe dostają (brak).
</translation>
    </message>
    <message>
        <source>Replace: %1 %2 (none).</source>
        <translation>Zastąp: %1 %2 (brak).</translation>
    </message>
    <message>
        <source>gets</source>
        <translation>dostaje</translation>
    </message>
    <message>
        <source>get</source>
        <translation>dostają</translation>
    </message>
</context>
<context>
    <name>KeyboardMap</name>
    <message>
        <source>Strafe left</source>
        <translation>Unik w lewo</translation>
    </message>
    <message>
        <source>Strafe right</source>
        <translation>Unik w prawo</translation>
    </message>
    <message>
        <source>Attack 2</source>
        <translation>Atak 2</translation>
    </message>
    <message>
        <source>Screen shot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>No game binds this key.</source>
        <translation>Żadna gra nie przypisuje tego klawisza.</translation>
    </message>
    <message>
        <source>%1 cannot bind this key.</source>
        <translation>%1 nie może przypisać tego klawisza.</translation>
    </message>
    <message>
        <source>Not bound</source>
        <translation>Nieprzypisany</translation>
    </message>
    <message>
        <source>Bound twice: %1 keeps only the last bind of %2.</source>
        <translation>Przypisany dwa razy: %1 zachowa tylko ostatni bind dla %2.</translation>
    </message>
    <message>
        <source>%1 cannot bind</source>
        <translation>%1 nie obsługuje</translation>
    </message>
    <message>
        <source>Bound twice</source>
        <translation>Przypisany dwa razy</translation>
    </message>
    <message>
        <source>Click a key to bind it; rest the pointer on a key for its commands.</source>
        <translation>Kliknij klawisz, aby go przypisać; wskaż go kursorem, aby zobaczyć polecenia.</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Zapisz obraz...</translation>
    </message>
    <message>
        <source>%1 binds:</source>
        <translation>%1 przypisuje:</translation>
    </message>
    <message>
        <source>Swap: %1 gets %2, the key %3 has now.
Replace: %1 gets (none).</source>
        <translation>Zamień: %1 dostaje %2, obecny klawisz %3.
Zastąp: %1 dostaje (brak).</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Nie udało się zapisać obrazu w %1.</translation>
    </message>
    <message>
        <source>Keyboard Map</source>
        <translation>Mapa klawiatury</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>00 - White</source>
        <translation>00 - Biały</translation>
    </message>
    <message>
        <source>01 - Brown</source>
        <translation>01 - Brązowy</translation>
    </message>
    <message>
        <source>02 - Bright Blue</source>
        <translation>02 - Jasnoniebieski</translation>
    </message>
    <message>
        <source>03 - Green</source>
        <translation>03 - Zielony</translation>
    </message>
    <message>
        <source>04 - Red</source>
        <translation>04 - Czerwony</translation>
    </message>
    <message>
        <source>05 - Moss Green</source>
        <translation>05 - Mszysty</translation>
    </message>
    <message>
        <source>06 - Gold yellow</source>
        <translation>06 - Złoty</translation>
    </message>
    <message>
        <source>07 - White-Pink</source>
        <translation>07 - Bladoróżowy</translation>
    </message>
    <message>
        <source>08 - Bright Purple</source>
        <translation>08 - Jasnofioletowy</translation>
    </message>
    <message>
        <source>09 - Dark Purple</source>
        <translation>09 - Ciemnofioletowy</translation>
    </message>
    <message>
        <source>10 - White-Pink</source>
        <translation>10 - Bladoróżowy</translation>
    </message>
    <message>
        <source>11 - Emerald green</source>
        <translation>11 - Szmaragdowy</translation>
    </message>
    <message>
        <source>12 - Yellow</source>
        <translation>12 - Żółty</translation>
    </message>
    <message>
        <source>13 - Blue</source>
        <translation>13 - Niebieski</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawa</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewa</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Krzyżyk</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Kropka</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select what game to create a config-file for</source>
        <translation>Wybierz grę, dla której powstanie config</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Otwórz plik</translation>
    </message>
    <message>
        <source>&amp;Save as Default</source>
        <translation>&amp;Zapisz jako domyślne</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Import Config...</source>
        <translation>&amp;Importuj config...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Apply to All</source>
        <translation>&amp;Przenieś ustawienia</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>&amp;Resetuj ustawienia</translation>
    </message>
    <message>
        <source>&amp;Load default settings</source>
        <translation>&amp;Wczytaj ustawienia domyślne</translation>
    </message>
    <message>
        <source>R&amp;emove default config</source>
        <translation>&amp;Usuń domyślny config</translation>
    </message>
    <message>
        <source>Use &amp;Standard Keys</source>
        <translation>&amp;Standardowe klawisze</translation>
    </message>
    <message>
        <source>Use &amp;Game&apos;s Own Settings</source>
        <translation>Ustawienia &amp;gry</translation>
    </message>
    <message>
        <source>Leave &amp;Out the Game&apos;s Own Values</source>
        <translation>&amp;Pomiń wartości gry</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Config &amp;Preview</source>
        <translation>&amp;Podgląd configu</translation>
    </message>
    <message>
        <source>Loading Complete. Standby...</source>
        <translation>Wczytano. Proszę czekać...</translation>
    </message>
    <message>
        <source>Save to &amp;Game...</source>
        <translation>Zapisz do &amp;gry...</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>P&amp;rzywróć kopię...</translation>
    </message>
    <message>
        <source>Keyboard &amp;Map</source>
        <translation>&amp;Mapa klawiatury</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You can&apos;t use the same key twice</source>
        <translation>Nie można użyć tego samego klawisza dwa razy</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Attack:</source>
        <translation>Atak:</translation>
    </message>
    <message>
        <source>Change weapon:</source>
        <translation>Zmiana broni:</translation>
    </message>
    <message>
        <source>Jump/Swim up:</source>
        <translation>Skok/W górę:</translation>
    </message>
    <message>
        <source>Walk forward:</source>
        <translation>Naprzód:</translation>
    </message>
    <message>
        <source>Backspeed:</source>
        <translation>Do tyłu:</translation>
    </message>
    <message>
        <source>Turn Left:</source>
        <translation>Obrót w lewo:</translation>
    </message>
    <message>
        <source>Turn Right:</source>
        <translation>Obrót w prawo:</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>Bieg:</translation>
    </message>
    <message>
        <source>Step Left:</source>
        <translation>Krok w lewo:</translation>
    </message>
    <message>
        <source>Step Right</source>
        <translation>Krok w prawo</translation>
    </message>
    <message>
        <source>Sidestep:</source>
        <translation>Unik w bok:</translation>
    </message>
    <message>
        <source>Look up:</source>
        <translation>Patrz w górę:</translation>
    </message>
    <message>
        <source>Look down:</source>
        <translation>Patrz w dół:</translation>
    </message>
    <message>
        <source>Center view:</source>
        <translation>Wyśrodkuj:</translation>
    </message>
    <message>
        <source>Mouse look:</source>
        <translation>Widok myszą:</translation>
    </message>
    <message>
        <source>Keyboard look:</source>
        <translation>Widok klawiat.:</translation>
    </message>
    <message>
        <source>Swim up:</source>
        <translation>Płyń w górę:</translation>
    </message>
    <message>
        <source>Swim down:</source>
        <translation>Płyń w dół:</translation>
    </message>
    <message>
        <source>Show scores:</source>
        <translation>Wyniki:</translation>
    </message>
    <message>
        <source>Send message:</source>
        <translation>Wiadomość:</translation>
    </message>
    <message>
        <source>Team message:</source>
        <translation>Wiad. drużyny:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Twój nick:</translation>
    </message>
    <message>
        <source>Shirt Color:</source>
        <translation>Koszula:</translation>
    </message>
    <message>
        <source>Pants Color:</source>
        <translation>Spodnie:</translation>
    </message>
    <message>
        <source>Allways run</source>
        <translation>Zawsze biegnij</translation>
    </message>
    <message>
        <source>Invert mouse</source>
        <translation>Odwróć mysz</translation>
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
        <translation>Celownik</translation>
    </message>
    <message>
        <source>Mouse Look</source>
        <translation>Widok myszą</translation>
    </message>
    <message>
        <source>Screen Size:</source>
        <translation>Rozmiar ekr.:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jasność:</translation>
    </message>
    <message>
        <source>Mouse speed:</source>
        <translation>Czułość myszy:</translation>
    </message>
    <message>
        <source>Cd Music volume:</source>
        <translation>Głośność CD:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Głośność:</translation>
    </message>
    <message>
        <source>Next weapon:</source>
        <translation>Następna broń:</translation>
    </message>
    <message>
        <source>Forward walk:</source>
        <translation>Naprzód:</translation>
    </message>
    <message>
        <source>Backpedal:</source>
        <translation>Do tyłu:</translation>
    </message>
    <message>
        <source>Step Right:</source>
        <translation>Krok w prawo:</translation>
    </message>
    <message>
        <source>Up/Jump:</source>
        <translation>Góra/Skok:</translation>
    </message>
    <message>
        <source>Down/Crouch:</source>
        <translation>Dół/Kucnięcie:</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Ekwipunek:</translation>
    </message>
    <message>
        <source>Use item:</source>
        <translation>Użyj przedm.:</translation>
    </message>
    <message>
        <source>Drop item:</source>
        <translation>Wyrzuć przedm.:</translation>
    </message>
    <message>
        <source>Previous item:</source>
        <translation>Poprz. przedm.:</translation>
    </message>
    <message>
        <source>Next item:</source>
        <translation>Nast. przedm.:</translation>
    </message>
    <message>
        <source>Help Computer:</source>
        <translation>Komputer:</translation>
    </message>
    <message>
        <source>Send Message:</source>
        <translation>Wiadomość:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nick:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Skin:</translation>
    </message>
    <message>
        <source>Handness:</source>
        <translation>Ręka:</translation>
    </message>
    <message>
        <source>Crosshair:</source>
        <translation>Celownik:</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Wolne patrzenie</translation>
    </message>
    <message>
        <source>Cd music</source>
        <translation>Muzyka CD</translation>
    </message>
    <message>
        <source>Use Joystick</source>
        <translation>Użyj joysticka</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Efekty:</translation>
    </message>
    <message>
        <source>Server List:</source>
        <translation>Serwery:</translation>
    </message>
    <message>
        <source>Move forward:</source>
        <translation>Naprzód:</translation>
    </message>
    <message>
        <source>Move back:</source>
        <translation>Do tyłu:</translation>
    </message>
    <message>
        <source>Move left (strafe):</source>
        <translation>Lewo (unik):</translation>
    </message>
    <message>
        <source>Move right (strafe):</source>
        <translation>Prawo (unik):</translation>
    </message>
    <message>
        <source>Jump:</source>
        <translation>Skok:</translation>
    </message>
    <message>
        <source>Duck:</source>
        <translation>Kucnięcie:</translation>
    </message>
    <message>
        <source>Look ahead:</source>
        <translation>Patrz prosto:</translation>
    </message>
    <message>
        <source>Strafe modifier:</source>
        <translation>Klawisz uniku:</translation>
    </message>
    <message>
        <source>Primary attack:</source>
        <translation>Atak główny:</translation>
    </message>
    <message>
        <source>Secondary attack:</source>
        <translation>Atak dodatk.:</translation>
    </message>
    <message>
        <source>Reload weapon:</source>
        <translation>Przeładuj:</translation>
    </message>
    <message>
        <source>Walk:</source>
        <translation>Chód:</translation>
    </message>
    <message>
        <source>Flashlight:</source>
        <translation>Latarka:</translation>
    </message>
    <message>
        <source>Spray logo:</source>
        <translation>Spray:</translation>
    </message>
    <message>
        <source>Weapon Cat.  1:</source>
        <translation>Kat. broni 1:</translation>
    </message>
    <message>
        <source>Weapon Cat.  2:</source>
        <translation>Kat. broni 2:</translation>
    </message>
    <message>
        <source>Weapon Cat.  3:</source>
        <translation>Kat. broni 3:</translation>
    </message>
    <message>
        <source>Weapon Cat.  4:</source>
        <translation>Kat. broni 4:</translation>
    </message>
    <message>
        <source>Weapon Cat.  5:</source>
        <translation>Kat. broni 5:</translation>
    </message>
    <message>
        <source>Previous weapon:</source>
        <translation>Poprz. broń:</translation>
    </message>
    <message>
        <source>Last weapon:</source>
        <translation>Ostatnia broń:</translation>
    </message>
    <message>
        <source>Display scores:</source>
        <translation>Wyniki:</translation>
    </message>
    <message>
        <source>Chat:</source>
        <translation>Czat:</translation>
    </message>
    <message>
        <source>Take screen shot:</source>
        <translation>Zrzut ekranu:</translation>
    </message>
    <message>
        <source>Quick save:</source>
        <translation>Szybki zapis:</translation>
    </message>
    <message>
        <source>Quick load:</source>
        <translation>Szybki odczyt:</translation>
    </message>
    <message>
        <source>Pause Game:</source>
        <translation>Pauza:</translation>
    </message>
    <message>
        <source>Quit Game:</source>
        <translation>Wyjście:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nick gracza:</translation>
    </message>
    <message>
        <source>Multiplayer decal limit:</source>
        <translation>Limit decali:</translation>
    </message>
    <message>
        <source>Player model:</source>
        <translation>Model gracza:</translation>
    </message>
    <message>
        <source>Reverse mouse</source>
        <translation>Odwróć mysz</translation>
    </message>
    <message>
        <source>Mouse look</source>
        <translation>Widok myszą</translation>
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
        <translation>Filtr myszy</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Joystick look</source>
        <translation>Widok joyst.</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Autocelowanie</translation>
    </message>
    <message>
        <source>Mouse sensitivity:</source>
        <translation>Czułość myszy:</translation>
    </message>
    <message>
        <source>Loook Up:</source>
        <translation>Patrz w górę:</translation>
    </message>
    <message>
        <source>Look Down:</source>
        <translation>Patrz w dół:</translation>
    </message>
    <message>
        <source>Center View:</source>
        <translation>Wyśrodkuj:</translation>
    </message>
    <message>
        <source>Zoom View:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Run / Walk:</source>
        <translation>Bieg/Chód:</translation>
    </message>
    <message>
        <source>Walk Forward:</source>
        <translation>Naprzód:</translation>
    </message>
    <message>
        <source>Up / Jump:</source>
        <translation>Góra/Skok:</translation>
    </message>
    <message>
        <source>Down / Crouch:</source>
        <translation>Dół/Kucnięcie:</translation>
    </message>
    <message>
        <source>Sidestep / Turn:</source>
        <translation>Unik/Obrót:</translation>
    </message>
    <message>
        <source>Next Weapon:</source>
        <translation>Następna broń:</translation>
    </message>
    <message>
        <source>Prev. Weapon:</source>
        <translation>Poprz. broń:</translation>
    </message>
    <message>
        <source>Show Scores:</source>
        <translation>Wyniki:</translation>
    </message>
    <message>
        <source>Use Item:</source>
        <translation>Użyj przedm.:</translation>
    </message>
    <message>
        <source>Gesture:</source>
        <translation>Gest:</translation>
    </message>
    <message>
        <source>Chat -Team:</source>
        <translation>Czat – drużyna:</translation>
    </message>
    <message>
        <source>Chat -Target:</source>
        <translation>Czat – cel:</translation>
    </message>
    <message>
        <source>Chat -Attacker:</source>
        <translation>Czat – napastnik:</translation>
    </message>
    <message>
        <source>Gauntlet:</source>
        <translation>Rękawica:</translation>
    </message>
    <message>
        <source>Machinegun:</source>
        <translation>Karabin maszyn.:</translation>
    </message>
    <message>
        <source>Shotgun:</source>
        <translation>Strzelba:</translation>
    </message>
    <message>
        <source>Grenade L.</source>
        <translation>Granatnik</translation>
    </message>
    <message>
        <source>Rocket L.</source>
        <translation>Wyrzutnia rakiet</translation>
    </message>
    <message>
        <source>Lightning:</source>
        <translation>Błyskawica:</translation>
    </message>
    <message>
        <source>Railgun:</source>
        <translation>Railgun:</translation>
    </message>
    <message>
        <source>Plasma Gun:</source>
        <translation>Działko plazm.:</translation>
    </message>
    <message>
        <source>BFG:</source>
        <translation>BFG:</translation>
    </message>
    <message>
        <source>Grappling Hook:</source>
        <translation>Hak z liną:</translation>
    </message>
    <message>
        <source>Player Model:</source>
        <translation>Model gracza:</translation>
    </message>
    <message>
        <source>Smooth Mouse</source>
        <translation>Wygładzanie myszy</translation>
    </message>
    <message>
        <source>Invert Mouse</source>
        <translation>Odwróć mysz</translation>
    </message>
    <message>
        <source>Autoswitch weapons</source>
        <translation>Autozmiana broni</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>Handicap:</translation>
    </message>
    <message>
        <source>Joystick treshold:</source>
        <translation>Próg joysticka:</translation>
    </message>
    <message>
        <source> Controls: </source>
        <translation> Sterowanie: </translation>
    </message>
    <message>
        <source> Multiplayer: </source>
        <translation> Gra sieciowa: </translation>
    </message>
    <message>
        <source> Options: </source>
        <translation> Opcje: </translation>
    </message>
    <message>
        <source> Alias: </source>
        <translation> Aliasy: </translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Multiplay</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Aliasy</translation>
    </message>
    <message>
        <source> Multiplay: </source>
        <translation> Gra sieciowa: </translation>
    </message>
    <message>
        <source> Misc: </source>
        <translation> Różne: </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>SaveAs</name>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you wish to overwrite the file?</source>
        <translation>Plik „%1” już istnieje.
Czy go nadpisać?</translation>
    </message>
</context>
<context>
    <name>SaveToGame</name>
    <message>
        <source>Quake runs autoexec.cfg at every start, after config.cfg (through quake.rc: the original engine, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).</source>
        <translation>Quake uruchamia autoexec.cfg przy każdym starcie, po config.cfg (przez quake.rc: oryginalny silnik, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).</translation>
    </message>
    <message>
        <source>Quake II runs autoexec.cfg at every start, after config.cfg (the original engine from the game&apos;s own baseq2 only; Yamagi Quake II and Q2PRO also from their own folder).</source>
        <translation>Quake II uruchamia autoexec.cfg przy każdym starcie, po config.cfg (oryginalny silnik tylko z baseq2 gry; Yamagi Quake II i Q2PRO także z własnego folderu).</translation>
    </message>
    <message>
        <source>Half-Life runs autoexec.cfg at every start, after config.cfg (through valve.rc: Steam&apos;s engine and Xash3D).</source>
        <translation>Half-Life uruchamia autoexec.cfg przy każdym starcie, po config.cfg (przez valve.rc: silnik ze Steama i Xash3D).</translation>
    </message>
    <message>
        <source>Quake III Arena runs autoexec.cfg at every start, after q3config.cfg (the original engine and ioquake3).</source>
        <translation>Quake III Arena uruchamia autoexec.cfg przy każdym starcie, po q3config.cfg (oryginalny silnik i ioquake3).</translation>
    </message>
    <message>
        <source>  (game files)</source>
        <translation>  (pliki gry)</translation>
    </message>
    <message>
        <source>Saved into before: %1</source>
        <translation>Używany wcześniej: %1</translation>
    </message>
    <message>
        <source>

The file it replaced was kept as:
%1</source>
        <translation>

Zastąpiony plik zachowano jako:
%1</translation>
    </message>
    <message>
        <source>

Older backups deleted (the %1 newest are kept):
%2</source>
        <translation>

Usunięto starsze kopie (zachowano %1 najnowszych):
%2</translation>
    </message>
    <message>
        <source>Save to Game</source>
        <translation>Zapisz do gry</translation>
    </message>
    <message>
        <source>Folders of %1 found on this computer:</source>
        <translation>Foldery %1 znalezione na tym komputerze:</translation>
    </message>
    <message>
        <source>No folder of %1 was found: choose one.</source>
        <translation>Nie znaleziono folderu %1: wybierz go.</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Inny folder...</translation>
    </message>
    <message>
        <source>&amp;%1, the file the game runs by itself at start</source>
        <translation>&amp;%1, plik uruchamiany przez grę przy starcie</translation>
    </message>
    <message>
        <source>A&amp;nother name:</source>
        <translation>Inna &amp;nazwa:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The game does not run %1 by itself. Add this line to %2, or type it in the game&apos;s console: %3</source>
        <translation>Gra nie uruchamia %1 sama. Dodaj ten wiersz do %2 lub wpisz go w konsoli gry: %3</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Wybrany: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name: type a name without a folder, colon or quotes.</source>
        <translation>„%1” nie jest nazwą pliku: wpisz nazwę bez folderu, dwukropka i cudzysłowów.</translation>
    </message>
    <message>
        <source>%1 writes %2 itself when it quits, over what is saved here. Save anyway?</source>
        <translation>%1 sam zapisuje %2 przy wyjściu, nadpisując to, co zapiszesz tutaj. Zapisać mimo to?</translation>
    </message>
    <message>
        <source>
Nothing in the folder was changed.</source>
        <translation>
W folderze nic nie zmieniono.</translation>
    </message>
    <message>
        <source>The %1 config was saved as:
%2</source>
        <translation>Config %1 zapisano jako:
%2</translation>
    </message>
    <message>
        <source>

Add this line to %1, or type it in the game&apos;s console:
%2</source>
        <translation>

Dodaj ten wiersz do %1 lub wpisz go w konsoli gry:
%2</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Przywróć kopię</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>P&amp;lik:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>P&amp;rzywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>No backups of %1 in this folder.</source>
        <translation>Brak kopii %1 w tym folderze.</translation>
    </message>
    <message>
        <source>The text of the backup selected:</source>
        <translation>Treść wybranej kopii:</translation>
    </message>
    <message>
        <source>Put the backup of %1 back as %2?
The current %2 is kept as a backup first.</source>
        <translation>Przywrócić kopię z %1 jako %2?
Obecny %2 zostanie najpierw zachowany jako kopia.</translation>
    </message>
    <message>
        <source>%1 was restored from the backup of %2.</source>
        <translation>%1 przywrócono z kopii z %2.</translation>
    </message>
</context>
<context>
    <name>Snippets</name>
    <message>
        <source>Zoom toggle on Z (field of view 40, back to 90)</source>
        <translation>Zoom wł./wył. pod Z (pole widzenia 40, powrót do 90)</translation>
    </message>
    <message>
        <source>Crosshair on and off with C</source>
        <translation>Celownik wł./wył. pod C</translation>
    </message>
    <message>
        <source>Quick say: F7 to everyone, F8 to your team</source>
        <translation>Szybki czat: F7 do wszystkich, F8 do drużyny</translation>
    </message>
    <message>
        <source>Rocket jump while R is held (rocket launcher in hand)</source>
        <translation>Rocket jump, dopóki trzymasz R (wyrzutnia rakiet w ręku)</translation>
    </message>
    <message>
        <source>Quick say: F8 to everyone, F9 to your team</source>
        <translation>Szybki czat: F8 do wszystkich, F9 do drużyny</translation>
    </message>
    <message>
        <source>Duck jump while X is held</source>
        <translation>Skok z kucnięciem, dopóki trzymasz X</translation>
    </message>
    <message>
        <source>Zoom toggle on Z</source>
        <translation>Zoom wł./wył. pod Z</translation>
    </message>
    <message>
        <source>Rocket jump on R: look down, jump and fire (rocket launcher in hand)</source>
        <translation>Rocket jump pod R: spójrz w dół, skocz i strzel (wyrzutnia rakiet w ręku)</translation>
    </message>
    <message>
        <source>Insert Snippet</source>
        <translation>Wstaw fragment</translation>
    </message>
    <message>
        <source>Demo recording: F11 starts (demos/mydemo.dm2), F12 stops</source>
        <translation>Nagrywanie dema: F11 start (demos/mydemo.dm2), F12 stop</translation>
    </message>
    <message>
        <source>Demo recording: F11 starts (mydemo.dem), F12 stops</source>
        <translation>Nagrywanie dema: F11 start (mydemo.dem), F12 stop</translation>
    </message>
    <message>
        <source>Demo recording: F9 starts (demo0000, demo0001 ...), F10 stops</source>
        <translation>Nagrywanie dema: F9 start (demo0000, demo0001 ...), F10 stop</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Version </source>
        <translation>Wersja </translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Pracuję...</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Loading Controls and Images...</source>
        <translation>Wczytywanie kontrolek i obrazów...</translation>
    </message>
    <message>
        <source>Vevaruza is allready running</source>
        <translation>Vevaruza jest już uruchomiona</translation>
    </message>
</context>
<context>
    <name>TextRule</name>
    <message>
        <source>Digits only: %1 reads this as a number.</source>
        <translation>Tylko cyfry: %1 odczytuje to jako liczbę.</translation>
    </message>
    <message>
        <source>%1 refuses &quot;%2&quot; here.</source>
        <translation>%1 nie przyjmuje tu „%2”.</translation>
    </message>
    <message>
        <source>%1 keeps no more than %2 characters here.</source>
        <translation>%1 zachowuje tu najwyżej %2 znaków.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Import Config</source>
        <translation>Import configu</translation>
    </message>
    <message>
        <source>Use Standard Keys</source>
        <translation>Standardowe klawisze</translation>
    </message>
    <message>
        <source>Use Game&apos;s Own Settings</source>
        <translation>Ustawienia gry</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Resetuj ustawienia</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Przenieś ustawienia</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Wczytaj ustawienia domyślne</translation>
    </message>
    <message>
        <source>Remove default config</source>
        <translation>Usuń domyślny config</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
</context>
<context>
    <name>Unsaved</name>
    <message>
        <source>the import</source>
        <translation>importem</translation>
    </message>
    <message>
        <source>the editor</source>
        <translation>edytorze</translation>
    </message>
    <message>
        <source>The text of %1 has changed.

Save it before %2?</source>
        <translation>Tekst w %1 został zmieniony.

Zapisać go przed %2?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>you open another file</source>
        <translation>otwarciem innego pliku</translation>
    </message>
    <message>
        <source>you close it</source>
        <translation>zamknięciem</translation>
    </message>
    <message>
        <source>you exit</source>
        <translation>wyjściem</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>The settings of %1 have changed since they were last saved.

Save them as default before %2?</source>
        <translation>Ustawienia %1 zmieniły się od ostatniego zapisu.

Zapisać je jako domyślne przed %2?</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Zapisz jako domyślne</translation>
    </message>
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
%3</source>
        <translation>Nie udało się zapisać ustawień domyślnych %1 w „%2”.
%3</translation>
    </message>
</context>
</TS>
