<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Replace the keys of %1 with the standard layout?</source>
        <translation>Заменить клавиши %1 стандартной раскладкой?</translation>
    </message>
    <message>
        <source>Replace the settings of %1 with the game&apos;s own values? The keys stay as they are.</source>
        <translation>Заменить настройки %1 значениями самой игры? Клавиши останутся как есть.</translation>
    </message>
    <message>
        <source>Most lines of &quot;%1&quot; are no command %2 knows: it may not be a config.

Import it anyway?</source>
        <translation>Большинство строк «%1» — не команды, известные %2: возможно, это не конфиг.

Всё равно импортировать?</translation>
    </message>
</context>
<context>
    <name>ConfigEditor</name>
    <message>
        <source> Config-Editor: </source>
        <translation> Редактор конфига: </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Файл:</translation>
    </message>
</context>
<context>
    <name>ConfigPreview</name>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Config Preview</source>
        <translation>Просмотр конфига</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite File.</source>
        <translation>Перезапись файла</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the file?</source>
        <translation>Перезаписать файл?</translation>
    </message>
    <message>
        <source>Can&apos;t Apply settings to itself</source>
        <translation>Нельзя применить настройки к той же игре</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Сброс настроек</translation>
    </message>
    <message>
        <source>Reset to Default settings for:</source>
        <translation>Сбросить настройки для:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Перенос настроек</translation>
    </message>
    <message>
        <source>Apply the settings for</source>
        <translation>Перенести настройки</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>в:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Сохранить по умолч.</translation>
    </message>
    <message>
        <source>Save settings for:</source>
        <translation>Настройки для:</translation>
    </message>
    <message>
        <source>as default.</source>
        <translation>по умолч.</translation>
    </message>
    <message>
        <source>Load Default Settings</source>
        <translation>Загрузка настроек по умолчанию</translation>
    </message>
    <message>
        <source>Remove Default Settings</source>
        <translation>Удаление настроек по умолчанию</translation>
    </message>
    <message>
        <source>Load Default config-files for:</source>
        <translation>Загрузить конфиги для:</translation>
    </message>
    <message>
        <source>Remove Default config-files for:</source>
        <translation>Удалить конфиги для:</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Remove Files</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... и ещё %1.</translation>
    </message>
    <message>
        <source>Some saved defaults in &quot;%1&quot; could not be loaded:
</source>
        <translation>Не удалось загрузить некоторые сохранённые настройки из «%1»:
</translation>
    </message>
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
</source>
        <translation>Не удалось сохранить настройки по умолчанию для %1 в «%2».
</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Save Config as...</source>
        <translation>Сохранить конфиг как...</translation>
    </message>
    <message>
        <source>Config file (*.CFG)</source>
        <translation>Файл конфига (*.CFG)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>Choose a Game Folder</source>
        <translation>Выбор папки игры</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Импорт конфига</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>saved</source>
        <translation>сохранить</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>импортировать</translation>
    </message>
    <message>
        <source>read</source>
        <translation>прочитать</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be %2.</source>
        <translation>Не удалось %2 файл «%1».</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>удалить</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>восстановить</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>No saved defaults were found for any game.

Start with each game&apos;s own settings and the standard keys on all four pages, or with empty pages?</source>
        <translation>Сохранённые настройки по умолчанию не найдены ни для одной игры.

Начать с собственных настроек игр и стандартных клавиш на всех четырёх страницах или с пустых страниц?</translation>
    </message>
    <message>
        <source>Game&apos;s Own Settings</source>
        <translation>Настройки игр</translation>
    </message>
    <message>
        <source>Empty Pages</source>
        <translation>Пустые страницы</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>&quot;%1&quot; was imported into the %2 page.

</source>
        <translation>«%1» импортирован на страницу %2.

</translation>
    </message>
    <message>
        <source>Settings taken: %1
Keys taken: %2
Lines added to the alias text: %3</source>
        <translation>Взято настроек: %1
Взято клавиш: %2
Строк добавлено в алиасы: %3</translation>
    </message>
    <message>
        <source>
Of them kept as comments, as they would undo the page: %1</source>
        <translation>
Из них оставлено комментариями, так как они отменили бы страницу: %1</translation>
    </message>
    <message>
        <source>
The config clears the game&apos;s binds first (unbindall), as the file did.</source>
        <translation>
Конфиг сначала сбрасывает бинды игры (unbindall), как и файл.</translation>
    </message>
    <message>
        <source>
The file&apos;s own alias text was taken back as it was.</source>
        <translation>
Собственный текст алиасов файла взят без изменений.</translation>
    </message>
    <message>
        <source>
The file was read as UTF-16 text.</source>
        <translation>
Файл прочитан как текст UTF-16.</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>%1 is not in the key list.</source>
        <translation>%1 нет в списке клавиш.</translation>
    </message>
    <message>
        <source>That key</source>
        <translation>Этой клавиши</translation>
    </message>
    <message>
        <source>Press the key or mouse button for %1. Esc cancels.</source>
        <translation>Нажмите клавишу или кнопку мыши для «%1». Esc — отмена.</translation>
    </message>
    <message>
        <source>That mouse button</source>
        <translation>Этой кнопки мыши</translation>
    </message>
    <message>
        <source>A sideways wheel turn</source>
        <translation>Бокового поворота колеса</translation>
    </message>
    <message>
        <source>Press a Key...</source>
        <translation>Нажать клавишу...</translation>
    </message>
    <message>
        <source>Press a Key</source>
        <translation>Нажмите клавишу</translation>
    </message>
    <message>
        <source>Ctrl+K or right-click, Press a Key...: bind the key or button you press</source>
        <translation>Ctrl+K или правый щелчок, «Нажать клавишу...»: назначить нажатую клавишу или кнопку</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be bound in %2.</source>
        <translation>«%1» нельзя назначить в %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already bound to %2.
</source>
        <translation>«%1» уже назначена: %2.
</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>&amp;Поменять</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Swap: %1 gets %2, the key %3 has now</source>
        <translation>Поменять: %1 получает %2, текущую клавишу %3</translation>
    </message>
    <message>
        <source>Swap: %1 gets (none), as %2 has no key now</source>
        <translation>Поменять: %1 получает (нет), так как у %2 нет клавиши</translation>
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
        <translation>; остальные получают (нет).
</translation>
    </message>
    <message>
        <source>Replace: %1 %2 (none).</source>
        <translation>Заменить: %1 %2 (нет).</translation>
    </message>
    <message>
        <source>gets</source>
        <translation>получает</translation>
    </message>
    <message>
        <source>get</source>
        <translation>получают</translation>
    </message>
</context>
<context>
    <name>KeyboardMap</name>
    <message>
        <source>Strafe left</source>
        <translation>Стрейф влево</translation>
    </message>
    <message>
        <source>Strafe right</source>
        <translation>Стрейф вправо</translation>
    </message>
    <message>
        <source>Attack 2</source>
        <translation>Атака 2</translation>
    </message>
    <message>
        <source>Screen shot</source>
        <translation>Скриншот</translation>
    </message>
    <message>
        <source>No game binds this key.</source>
        <translation>Эту клавишу не назначает ни одна игра.</translation>
    </message>
    <message>
        <source>%1 cannot bind this key.</source>
        <translation>%1 не может назначить эту клавишу.</translation>
    </message>
    <message>
        <source>Not bound</source>
        <translation>Не назначена</translation>
    </message>
    <message>
        <source>Bound twice: %1 keeps only the last bind of %2.</source>
        <translation>Назначена дважды: %1 сохранит только последний bind для %2.</translation>
    </message>
    <message>
        <source>%1 cannot bind</source>
        <translation>%1 не назначает</translation>
    </message>
    <message>
        <source>Bound twice</source>
        <translation>Назначена дважды</translation>
    </message>
    <message>
        <source>Click a key to bind it; rest the pointer on a key for its commands.</source>
        <translation>Щёлкните клавишу, чтобы назначить её; наведите указатель, чтобы увидеть команды.</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Сохранить изображение...</translation>
    </message>
    <message>
        <source>%1 binds:</source>
        <translation>%1 назначает:</translation>
    </message>
    <message>
        <source>Swap: %1 gets %2, the key %3 has now.
Replace: %1 gets (none).</source>
        <translation>Поменять: %1 получает %2, текущую клавишу %3.
Заменить: %1 получает (нет).</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Не удалось сохранить изображение в %1.</translation>
    </message>
    <message>
        <source>Keyboard Map</source>
        <translation>Карта клавиатуры</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>00 - White</source>
        <translation>00 - Белый</translation>
    </message>
    <message>
        <source>01 - Brown</source>
        <translation>01 - Коричневый</translation>
    </message>
    <message>
        <source>02 - Bright Blue</source>
        <translation>02 - Голубой</translation>
    </message>
    <message>
        <source>03 - Green</source>
        <translation>03 - Зелёный</translation>
    </message>
    <message>
        <source>04 - Red</source>
        <translation>04 - Красный</translation>
    </message>
    <message>
        <source>05 - Moss Green</source>
        <translation>05 - Болотный</translation>
    </message>
    <message>
        <source>06 - Gold yellow</source>
        <translation>06 - Золотистый</translation>
    </message>
    <message>
        <source>07 - White-Pink</source>
        <translation>07 - Бледно-розовый</translation>
    </message>
    <message>
        <source>08 - Bright Purple</source>
        <translation>08 - Светло-лиловый</translation>
    </message>
    <message>
        <source>09 - Dark Purple</source>
        <translation>09 - Тёмно-лиловый</translation>
    </message>
    <message>
        <source>10 - White-Pink</source>
        <translation>10 - Бледно-розовый</translation>
    </message>
    <message>
        <source>11 - Emerald green</source>
        <translation>11 - Изумрудный</translation>
    </message>
    <message>
        <source>12 - Yellow</source>
        <translation>12 - Жёлтый</translation>
    </message>
    <message>
        <source>13 - Blue</source>
        <translation>13 - Синий</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правая</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Левая</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Крест</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select what game to create a config-file for</source>
        <translation>Выберите игру, для которой создаётся конфиг</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Открыть файл</translation>
    </message>
    <message>
        <source>&amp;Save as Default</source>
        <translation>&amp;Сохранить по умолчанию</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Import Config...</source>
        <translation>&amp;Импорт конфига...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Apply to All</source>
        <translation>П&amp;еренос настроек</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>&amp;Сброс настроек</translation>
    </message>
    <message>
        <source>&amp;Load default settings</source>
        <translation>&amp;Загрузить настройки по умолчанию</translation>
    </message>
    <message>
        <source>R&amp;emove default config</source>
        <translation>&amp;Удалить конфиг по умолчанию</translation>
    </message>
    <message>
        <source>Use &amp;Standard Keys</source>
        <translation>Ста&amp;ндартные клавиши</translation>
    </message>
    <message>
        <source>Use &amp;Game&apos;s Own Settings</source>
        <translation>Настройки &amp;игры</translation>
    </message>
    <message>
        <source>Leave &amp;Out the Game&apos;s Own Values</source>
        <translation>&amp;Пропускать значения игры</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Config &amp;Preview</source>
        <translation>&amp;Просмотр конфига</translation>
    </message>
    <message>
        <source>Loading Complete. Standby...</source>
        <translation>Загрузка завершена. Подождите...</translation>
    </message>
    <message>
        <source>Save to &amp;Game...</source>
        <translation>Сохранить в &amp;игру...</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>&amp;Восстановить копию...</translation>
    </message>
    <message>
        <source>Keyboard &amp;Map</source>
        <translation>&amp;Карта клавиатуры</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You can&apos;t use the same key twice</source>
        <translation>Одну клавишу нельзя назначить дважды</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Attack:</source>
        <translation>Атака:</translation>
    </message>
    <message>
        <source>Change weapon:</source>
        <translation>Смена оружия:</translation>
    </message>
    <message>
        <source>Jump/Swim up:</source>
        <translation>Прыжок/Вверх:</translation>
    </message>
    <message>
        <source>Walk forward:</source>
        <translation>Вперёд:</translation>
    </message>
    <message>
        <source>Backspeed:</source>
        <translation>Назад:</translation>
    </message>
    <message>
        <source>Turn Left:</source>
        <translation>Поворот влево:</translation>
    </message>
    <message>
        <source>Turn Right:</source>
        <translation>Поворот вправо:</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>Бег:</translation>
    </message>
    <message>
        <source>Step Left:</source>
        <translation>Шаг влево:</translation>
    </message>
    <message>
        <source>Step Right</source>
        <translation>Шаг вправо</translation>
    </message>
    <message>
        <source>Sidestep:</source>
        <translation>Стрейф:</translation>
    </message>
    <message>
        <source>Look up:</source>
        <translation>Взгляд вверх:</translation>
    </message>
    <message>
        <source>Look down:</source>
        <translation>Взгляд вниз:</translation>
    </message>
    <message>
        <source>Center view:</source>
        <translation>Центр взгляда:</translation>
    </message>
    <message>
        <source>Mouse look:</source>
        <translation>Обзор мышью:</translation>
    </message>
    <message>
        <source>Keyboard look:</source>
        <translation>Обзор клав.:</translation>
    </message>
    <message>
        <source>Swim up:</source>
        <translation>Всплыть:</translation>
    </message>
    <message>
        <source>Swim down:</source>
        <translation>Нырнуть:</translation>
    </message>
    <message>
        <source>Show scores:</source>
        <translation>Счёт:</translation>
    </message>
    <message>
        <source>Send message:</source>
        <translation>Сообщение:</translation>
    </message>
    <message>
        <source>Team message:</source>
        <translation>Команде:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Ваше имя:</translation>
    </message>
    <message>
        <source>Shirt Color:</source>
        <translation>Рубашка:</translation>
    </message>
    <message>
        <source>Pants Color:</source>
        <translation>Брюки:</translation>
    </message>
    <message>
        <source>Allways run</source>
        <translation>Всегда бегом</translation>
    </message>
    <message>
        <source>Invert mouse</source>
        <translation>Инверсия мыши</translation>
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
        <translation>Прицел</translation>
    </message>
    <message>
        <source>Mouse Look</source>
        <translation>Обзор мышью</translation>
    </message>
    <message>
        <source>Screen Size:</source>
        <translation>Размер экрана:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Mouse speed:</source>
        <translation>Чувств. мыши:</translation>
    </message>
    <message>
        <source>Cd Music volume:</source>
        <translation>Громкость CD:</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Громкость:</translation>
    </message>
    <message>
        <source>Next weapon:</source>
        <translation>След. оружие:</translation>
    </message>
    <message>
        <source>Forward walk:</source>
        <translation>Вперёд:</translation>
    </message>
    <message>
        <source>Backpedal:</source>
        <translation>Назад:</translation>
    </message>
    <message>
        <source>Step Right:</source>
        <translation>Шаг вправо:</translation>
    </message>
    <message>
        <source>Up/Jump:</source>
        <translation>Вверх/Прыжок:</translation>
    </message>
    <message>
        <source>Down/Crouch:</source>
        <translation>Вниз/Присесть:</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Инвентарь:</translation>
    </message>
    <message>
        <source>Use item:</source>
        <translation>Исп. предмет:</translation>
    </message>
    <message>
        <source>Drop item:</source>
        <translation>Выбросить:</translation>
    </message>
    <message>
        <source>Previous item:</source>
        <translation>Пред. предмет:</translation>
    </message>
    <message>
        <source>Next item:</source>
        <translation>След. предмет:</translation>
    </message>
    <message>
        <source>Help Computer:</source>
        <translation>Компьютер:</translation>
    </message>
    <message>
        <source>Send Message:</source>
        <translation>Сообщение:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Модель:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Скин:</translation>
    </message>
    <message>
        <source>Handness:</source>
        <translation>Рука:</translation>
    </message>
    <message>
        <source>Crosshair:</source>
        <translation>Прицел:</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Свободный обзор</translation>
    </message>
    <message>
        <source>Cd music</source>
        <translation>Музыка CD</translation>
    </message>
    <message>
        <source>Use Joystick</source>
        <translation>Джойстик</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Эффекты:</translation>
    </message>
    <message>
        <source>Server List:</source>
        <translation>Серверы:</translation>
    </message>
    <message>
        <source>Move forward:</source>
        <translation>Вперёд:</translation>
    </message>
    <message>
        <source>Move back:</source>
        <translation>Назад:</translation>
    </message>
    <message>
        <source>Move left (strafe):</source>
        <translation>Влево (стрейф):</translation>
    </message>
    <message>
        <source>Move right (strafe):</source>
        <translation>Вправо (стрейф):</translation>
    </message>
    <message>
        <source>Jump:</source>
        <translation>Прыжок:</translation>
    </message>
    <message>
        <source>Duck:</source>
        <translation>Присесть:</translation>
    </message>
    <message>
        <source>Look ahead:</source>
        <translation>Взгляд прямо:</translation>
    </message>
    <message>
        <source>Strafe modifier:</source>
        <translation>Стрейф (мод.):</translation>
    </message>
    <message>
        <source>Primary attack:</source>
        <translation>Осн. атака:</translation>
    </message>
    <message>
        <source>Secondary attack:</source>
        <translation>Доп. атака:</translation>
    </message>
    <message>
        <source>Reload weapon:</source>
        <translation>Перезарядка:</translation>
    </message>
    <message>
        <source>Walk:</source>
        <translation>Шагом:</translation>
    </message>
    <message>
        <source>Flashlight:</source>
        <translation>Фонарик:</translation>
    </message>
    <message>
        <source>Spray logo:</source>
        <translation>Спрей:</translation>
    </message>
    <message>
        <source>Weapon Cat.  1:</source>
        <translation>Оружие кат. 1:</translation>
    </message>
    <message>
        <source>Weapon Cat.  2:</source>
        <translation>Оружие кат. 2:</translation>
    </message>
    <message>
        <source>Weapon Cat.  3:</source>
        <translation>Оружие кат. 3:</translation>
    </message>
    <message>
        <source>Weapon Cat.  4:</source>
        <translation>Оружие кат. 4:</translation>
    </message>
    <message>
        <source>Weapon Cat.  5:</source>
        <translation>Оружие кат. 5:</translation>
    </message>
    <message>
        <source>Previous weapon:</source>
        <translation>Пред. оружие:</translation>
    </message>
    <message>
        <source>Last weapon:</source>
        <translation>Последнее:</translation>
    </message>
    <message>
        <source>Display scores:</source>
        <translation>Счёт:</translation>
    </message>
    <message>
        <source>Chat:</source>
        <translation>Чат:</translation>
    </message>
    <message>
        <source>Take screen shot:</source>
        <translation>Скриншот:</translation>
    </message>
    <message>
        <source>Quick save:</source>
        <translation>Быстр. сохр.:</translation>
    </message>
    <message>
        <source>Quick load:</source>
        <translation>Быстр. загр.:</translation>
    </message>
    <message>
        <source>Pause Game:</source>
        <translation>Пауза:</translation>
    </message>
    <message>
        <source>Quit Game:</source>
        <translation>Выход:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Имя игрока:</translation>
    </message>
    <message>
        <source>Multiplayer decal limit:</source>
        <translation>Лимит декалей:</translation>
    </message>
    <message>
        <source>Player model:</source>
        <translation>Модель игрока:</translation>
    </message>
    <message>
        <source>Reverse mouse</source>
        <translation>Инверсия мыши</translation>
    </message>
    <message>
        <source>Mouse look</source>
        <translation>Обзор мышью</translation>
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
        <translation>Фильтр мыши</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Джойстик</translation>
    </message>
    <message>
        <source>Joystick look</source>
        <translation>Обзор джойст.</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Автоприцел</translation>
    </message>
    <message>
        <source>Mouse sensitivity:</source>
        <translation>Чувств. мыши:</translation>
    </message>
    <message>
        <source>Loook Up:</source>
        <translation>Взгляд вверх:</translation>
    </message>
    <message>
        <source>Look Down:</source>
        <translation>Взгляд вниз:</translation>
    </message>
    <message>
        <source>Center View:</source>
        <translation>Центр взгляда:</translation>
    </message>
    <message>
        <source>Zoom View:</source>
        <translation>Зум:</translation>
    </message>
    <message>
        <source>Run / Walk:</source>
        <translation>Бег/Шаг:</translation>
    </message>
    <message>
        <source>Walk Forward:</source>
        <translation>Вперёд:</translation>
    </message>
    <message>
        <source>Up / Jump:</source>
        <translation>Вверх/Прыжок:</translation>
    </message>
    <message>
        <source>Down / Crouch:</source>
        <translation>Вниз/Присесть:</translation>
    </message>
    <message>
        <source>Sidestep / Turn:</source>
        <translation>Стрейф/Поворот:</translation>
    </message>
    <message>
        <source>Next Weapon:</source>
        <translation>След. оружие:</translation>
    </message>
    <message>
        <source>Prev. Weapon:</source>
        <translation>Пред. оружие:</translation>
    </message>
    <message>
        <source>Show Scores:</source>
        <translation>Счёт:</translation>
    </message>
    <message>
        <source>Use Item:</source>
        <translation>Исп. предмет:</translation>
    </message>
    <message>
        <source>Gesture:</source>
        <translation>Жест:</translation>
    </message>
    <message>
        <source>Chat -Team:</source>
        <translation>Чат – команда:</translation>
    </message>
    <message>
        <source>Chat -Target:</source>
        <translation>Чат – цель:</translation>
    </message>
    <message>
        <source>Chat -Attacker:</source>
        <translation>Чат – атакующий:</translation>
    </message>
    <message>
        <source>Gauntlet:</source>
        <translation>Перчатка:</translation>
    </message>
    <message>
        <source>Machinegun:</source>
        <translation>Пулемёт:</translation>
    </message>
    <message>
        <source>Shotgun:</source>
        <translation>Дробовик:</translation>
    </message>
    <message>
        <source>Grenade L.</source>
        <translation>Гранатомёт</translation>
    </message>
    <message>
        <source>Rocket L.</source>
        <translation>Ракетница</translation>
    </message>
    <message>
        <source>Lightning:</source>
        <translation>Молния:</translation>
    </message>
    <message>
        <source>Railgun:</source>
        <translation>Рейлган:</translation>
    </message>
    <message>
        <source>Plasma Gun:</source>
        <translation>Плазмаган:</translation>
    </message>
    <message>
        <source>BFG:</source>
        <translation>BFG:</translation>
    </message>
    <message>
        <source>Grappling Hook:</source>
        <translation>Крюк:</translation>
    </message>
    <message>
        <source>Player Model:</source>
        <translation>Модель игрока:</translation>
    </message>
    <message>
        <source>Smooth Mouse</source>
        <translation>Сглаживание мыши</translation>
    </message>
    <message>
        <source>Invert Mouse</source>
        <translation>Инверсия мыши</translation>
    </message>
    <message>
        <source>Autoswitch weapons</source>
        <translation>Автосмена оружия</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>Гандикап:</translation>
    </message>
    <message>
        <source>Joystick treshold:</source>
        <translation>Порог джойстика:</translation>
    </message>
    <message>
        <source> Controls: </source>
        <translation> Управление: </translation>
    </message>
    <message>
        <source> Multiplayer: </source>
        <translation> Сетевая игра: </translation>
    </message>
    <message>
        <source> Options: </source>
        <translation> Параметры: </translation>
    </message>
    <message>
        <source> Alias: </source>
        <translation> Алиасы: </translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управл.</translation>
    </message>
    <message>
        <source>Multiplay</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Парам.</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Алиасы</translation>
    </message>
    <message>
        <source> Multiplay: </source>
        <translation> Сетевая игра: </translation>
    </message>
    <message>
        <source> Misc: </source>
        <translation> Разное: </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>SaveAs</name>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you wish to overwrite the file?</source>
        <translation>Файл «%1» уже существует.
Перезаписать его?</translation>
    </message>
</context>
<context>
    <name>SaveToGame</name>
    <message>
        <source>Quake runs autoexec.cfg at every start, after config.cfg (through quake.rc: the original engine, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).</source>
        <translation>Quake выполняет autoexec.cfg при каждом запуске, после config.cfg (через quake.rc: оригинальный движок, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).</translation>
    </message>
    <message>
        <source>Quake II runs autoexec.cfg at every start, after config.cfg (the original engine from the game&apos;s own baseq2 only; Yamagi Quake II and Q2PRO also from their own folder).</source>
        <translation>Quake II выполняет autoexec.cfg при каждом запуске, после config.cfg (оригинальный движок — только из baseq2 игры; Yamagi Quake II и Q2PRO — также из своей папки).</translation>
    </message>
    <message>
        <source>Half-Life runs autoexec.cfg at every start, after config.cfg (through valve.rc: Steam&apos;s engine and Xash3D).</source>
        <translation>Half-Life выполняет autoexec.cfg при каждом запуске, после config.cfg (через valve.rc: движок Steam и Xash3D).</translation>
    </message>
    <message>
        <source>Quake III Arena runs autoexec.cfg at every start, after q3config.cfg (the original engine and ioquake3).</source>
        <translation>Quake III Arena выполняет autoexec.cfg при каждом запуске, после q3config.cfg (оригинальный движок и ioquake3).</translation>
    </message>
    <message>
        <source>  (game files)</source>
        <translation>  (файлы игры)</translation>
    </message>
    <message>
        <source>Saved into before: %1</source>
        <translation>Использовалась ранее: %1</translation>
    </message>
    <message>
        <source>

The file it replaced was kept as:
%1</source>
        <translation>

Заменённый файл сохранён как:
%1</translation>
    </message>
    <message>
        <source>

Older backups deleted (the %1 newest are kept):
%2</source>
        <translation>

Старые копии удалены (хранятся %1 последних):
%2</translation>
    </message>
    <message>
        <source>Save to Game</source>
        <translation>Сохранить в игру</translation>
    </message>
    <message>
        <source>Folders of %1 found on this computer:</source>
        <translation>Папки %1 на этом компьютере:</translation>
    </message>
    <message>
        <source>No folder of %1 was found: choose one.</source>
        <translation>Папка %1 не найдена: выберите её.</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Другая папка...</translation>
    </message>
    <message>
        <source>&amp;%1, the file the game runs by itself at start</source>
        <translation>&amp;%1 — файл, который игра выполняет сама при запуске</translation>
    </message>
    <message>
        <source>A&amp;nother name:</source>
        <translation>Другое &amp;имя:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The game does not run %1 by itself. Add this line to %2, or type it in the game&apos;s console: %3</source>
        <translation>Игра не выполняет %1 сама. Добавьте эту строку в %2 или введите её в консоли игры: %3</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Выбрана: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name: type a name without a folder, colon or quotes.</source>
        <translation>«%1» — не имя файла: введите имя без папки, двоеточия и кавычек.</translation>
    </message>
    <message>
        <source>%1 writes %2 itself when it quits, over what is saved here. Save anyway?</source>
        <translation>%1 сам записывает %2 при выходе, поверх сохранённого здесь. Всё равно сохранить?</translation>
    </message>
    <message>
        <source>
Nothing in the folder was changed.</source>
        <translation>
В папке ничего не изменено.</translation>
    </message>
    <message>
        <source>The %1 config was saved as:
%2</source>
        <translation>Конфиг %1 сохранён как:
%2</translation>
    </message>
    <message>
        <source>

Add this line to %1, or type it in the game&apos;s console:
%2</source>
        <translation>

Добавьте эту строку в %1 или введите её в консоли игры:
%2</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Восстановить копию</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Папка:</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>&amp;Файл:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранена</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>No backups of %1 in this folder.</source>
        <translation>В этой папке нет копий %1.</translation>
    </message>
    <message>
        <source>The text of the backup selected:</source>
        <translation>Текст выбранной копии:</translation>
    </message>
    <message>
        <source>Put the backup of %1 back as %2?
The current %2 is kept as a backup first.</source>
        <translation>Вернуть копию от %1 как %2?
Текущий %2 сначала сохраняется как копия.</translation>
    </message>
    <message>
        <source>%1 was restored from the backup of %2.</source>
        <translation>%1 восстановлен из копии от %2.</translation>
    </message>
</context>
<context>
    <name>Snippets</name>
    <message>
        <source>Zoom toggle on Z (field of view 40, back to 90)</source>
        <translation>Зум вкл./выкл. на Z (поле зрения 40, обратно 90)</translation>
    </message>
    <message>
        <source>Crosshair on and off with C</source>
        <translation>Прицел вкл./выкл. на C</translation>
    </message>
    <message>
        <source>Quick say: F7 to everyone, F8 to your team</source>
        <translation>Быстрый чат: F7 всем, F8 команде</translation>
    </message>
    <message>
        <source>Rocket jump while R is held (rocket launcher in hand)</source>
        <translation>Рокет-джамп, пока зажата R (ракетница в руках)</translation>
    </message>
    <message>
        <source>Quick say: F8 to everyone, F9 to your team</source>
        <translation>Быстрый чат: F8 всем, F9 команде</translation>
    </message>
    <message>
        <source>Duck jump while X is held</source>
        <translation>Прыжок с приседом, пока зажата X</translation>
    </message>
    <message>
        <source>Zoom toggle on Z</source>
        <translation>Зум вкл./выкл. на Z</translation>
    </message>
    <message>
        <source>Rocket jump on R: look down, jump and fire (rocket launcher in hand)</source>
        <translation>Рокет-джамп на R: взгляд вниз, прыжок и выстрел (ракетница в руках)</translation>
    </message>
    <message>
        <source>Insert Snippet</source>
        <translation>Вставить фрагмент</translation>
    </message>
    <message>
        <source>Demo recording: F11 starts (demos/mydemo.dm2), F12 stops</source>
        <translation>Запись демо: F11 — старт (demos/mydemo.dm2), F12 — стоп</translation>
    </message>
    <message>
        <source>Demo recording: F11 starts (mydemo.dem), F12 stops</source>
        <translation>Запись демо: F11 — старт (mydemo.dem), F12 — стоп</translation>
    </message>
    <message>
        <source>Demo recording: F9 starts (demo0000, demo0001 ...), F10 stops</source>
        <translation>Запись демо: F9 — старт (demo0000, demo0001 ...), F10 — стоп</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Version </source>
        <translation>Версия </translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Работаю...</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Loading Controls and Images...</source>
        <translation>Загрузка элементов и изображений...</translation>
    </message>
    <message>
        <source>Vevaruza is allready running</source>
        <translation>Vevaruza уже запущена</translation>
    </message>
</context>
<context>
    <name>TextRule</name>
    <message>
        <source>Digits only: %1 reads this as a number.</source>
        <translation>Только цифры: %1 читает это как число.</translation>
    </message>
    <message>
        <source>%1 refuses &quot;%2&quot; here.</source>
        <translation>%1 не принимает здесь «%2».</translation>
    </message>
    <message>
        <source>%1 keeps no more than %2 characters here.</source>
        <translation>%1 хранит здесь не более %2 символов.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Import Config</source>
        <translation>Импорт конфига</translation>
    </message>
    <message>
        <source>Use Standard Keys</source>
        <translation>Стандартные клавиши</translation>
    </message>
    <message>
        <source>Use Game&apos;s Own Settings</source>
        <translation>Настройки игры</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Сброс настроек</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Перенос настроек</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Загрузить настройки по умолчанию</translation>
    </message>
    <message>
        <source>Remove default config</source>
        <translation>Удалить конфиг по умолчанию</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Алиас</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
</context>
<context>
    <name>Unsaved</name>
    <message>
        <source>the import</source>
        <translation>импортом</translation>
    </message>
    <message>
        <source>the editor</source>
        <translation>редакторе</translation>
    </message>
    <message>
        <source>The text of %1 has changed.

Save it before %2?</source>
        <translation>Текст в %1 изменён.

Сохранить его перед %2?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>you open another file</source>
        <translation>открытием другого файла</translation>
    </message>
    <message>
        <source>you close it</source>
        <translation>закрытием</translation>
    </message>
    <message>
        <source>you exit</source>
        <translation>выходом</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>The settings of %1 have changed since they were last saved.

Save them as default before %2?</source>
        <translation>Настройки %1 изменились с последнего сохранения.

Сохранить их по умолчанию перед %2?</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Сохранить по умолчанию</translation>
    </message>
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
%3</source>
        <translation>Не удалось сохранить настройки по умолчанию %1 в «%2».
%3</translation>
    </message>
</context>
</TS>
