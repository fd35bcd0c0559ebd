<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Kelvarn</name>
    <message>
        <source>Unknown or multi-byte code page: %1; use an 8-bit one: %2</source>
        <translation>Неизвестная или многобайтовая кодовая страница: %1; используйте 8-битную: %2</translation>
    </message>
    <message>
        <source>The models folder is given as an empty name</source>
        <translation>Папка моделей задана пустым именем</translation>
    </message>
    <message>
        <source>The textures folder is given as an empty name</source>
        <translation>Папка текстур задана пустым именем</translation>
    </message>
    <message>
        <source>The models folder %1 does not exist</source>
        <translation>Папка %1 не существует</translation>
    </message>
    <message>
        <source>The textures folder %1 does not exist</source>
        <translation>Папка %1 не существует</translation>
    </message>
    <message>
        <source>The models folder %1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>The textures folder %1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>%1 not found in %2: the copy action needs the list of original textures there (an empty file is enough to start)</source>
        <translation>Не найден %1, работа прекращена.
Файл ищется в папке %2; для начала работы достаточно пустого файла.</translation>
    </message>
    <message>
        <source>The textures folder %1 is the folder the textures are copied into; choose another one</source>
        <translation>Папка текстур %1 — та самая, в которую копируются текстуры; выберите другую.</translation>
    </message>
    <message>
        <source>Another Kelvarn job is working in %1; try again when it has finished</source>
        <translation>В папке %1 уже идёт другая работа Kelvarn; повторите, когда она закончится</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than %2 MiB</source>
        <translation>Не удаётся прочитать %1: файл больше %2 MiB</translation>
    </message>
    <message>
        <source>No room left to copy into %1: %2; the copy was ended, the %3 files copied before stay</source>
        <translation>Не осталось места для копирования в %1: %2; копирование прекращено, скопированные до того файлы остаются (%3)</translation>
    </message>
    <message>
        <source>The job failed: %1</source>
        <translation>Работа прервана из-за ошибки: %1</translation>
    </message>
    <message>
        <source>Cannot list folder %1: %2</source>
        <translation>Не удаётся открыть папку %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Не удаётся скопировать %1: %2</translation>
    </message>
    <message>
        <source>Passed over the link %1: it leads outside the textures folder, to %2</source>
        <translation>Пропущена ссылка %1: она ведёт за пределы папки текстур, в %2</translation>
    </message>
    <message>
        <source>Cannot read the frames of %1: %2</source>
        <translation>Не удаётся прочитать кадры %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the descriptor %1: %2</source>
        <translation>Не удаётся прочитать описание текстуры %1: %2</translation>
    </message>
    <message>
        <source>These texture descriptors could not be read:</source>
        <translation>Не удалось прочитать эти описания текстур:</translation>
    </message>
    <message>
        <source>The frames of these sequences could not be read:</source>
        <translation>Не удалось прочитать кадры этих последовательностей:</translation>
    </message>
    <message>
        <source>Cannot read %1: its line %2 is not UTF-8 though the file begins with the UTF-8 mark</source>
        <translation>Не удаётся прочитать %1: строка %2 не в UTF-8, хотя файл начинается с метки UTF-8</translation>
    </message>
    <message>
        <source>The textures folder %1 holds no .dds or .seq file; is it the right folder?</source>
        <translation>В папке текстур %1 нет ни одного файла .dds или .seq; та ли это папка?</translation>
    </message>
    <message>
        <source>%1 has %2 lines written as file paths, such as %3: texture names have no extension and \ between folders, so these match no name</source>
        <translation>В %1 строк, записанных как пути к файлам: %2, например %3; имена текстур пишутся без расширения и с \ между папками, поэтому эти строки не совпадут ни с одним именем</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 не найден</translation>
    </message>
    <message>
        <source>%1: the descriptor %2 names the map %3, found nowhere</source>
        <translation>%1: описание %2 называет карту %3, она нигде не найдена</translation>
    </message>
    <message>
        <source>Maps named by descriptors found nowhere: %1 (the names marked &quot;maps missing&quot;)</source>
        <translation>Карт, названных в описаниях и нигде не найденных: %1 (имена с отметкой «нет карт»)</translation>
    </message>
    <message>
        <source>%1: the sequence %2 names the frame %3, found nowhere</source>
        <translation>%1: последовательность %2 называет кадр %3, он нигде не найден</translation>
    </message>
    <message>
        <source>%1 differs in size from its source and was left as it is</source>
        <translation>%1 отличается размером от исходного файла и оставлен как есть</translation>
    </message>
    <message>
        <source>These model files could not be read and were skipped:</source>
        <translation>Эти модели не удалось прочитать, они пропущены:</translation>
    </message>
    <message>
        <source>These folders could not be opened and were skipped:</source>
        <translation>Эти папки не удалось открыть, они пропущены:</translation>
    </message>
    <message>
        <source>These textures could not be copied:</source>
        <translation>Эти текстуры не удалось скопировать:</translation>
    </message>
    <message>
        <source>These textures could not be written into the target folder:</source>
        <translation>Эти текстуры не удалось записать в папку назначения:</translation>
    </message>
    <message>
        <source>These links lead outside the textures folder and were not followed:</source>
        <translation>Эти ссылки ведут за пределы папки текстур, по ним не переходили:</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>%1 models read, %2 texture names, %3 distinct</source>
        <translation>Моделей: %1, имён текстур: %2, различных: %3</translation>
    </message>
    <message>
        <source>; %1 files copied</source>
        <translation>; скопировано файлов: %1</translation>
    </message>
    <message>
        <source>; %1 files to copy (%2 bytes)</source>
        <translation>; к копированию файлов: %1 (%2 байт)</translation>
    </message>
    <message>
        <source>, %1 files already present, %2 distinct names missing, %3 distinct frames missing, %4 files failed</source>
        <translation>, уже было файлов: %1, не найдено различных имён: %2, не найдено различных кадров: %3, не скопировано файлов: %4</translation>
    </message>
    <message>
        <source>; %1 files differ from their source</source>
        <translation>; файлов, отличающихся от исходных: %1</translation>
    </message>
    <message>
        <source>; %1 models unreadable</source>
        <translation>; не прочитано моделей: %1</translation>
    </message>
    <message>
        <source>, %1 maps missing</source>
        <translation>, не найдено карт: %1</translation>
    </message>
    <message>
        <source>, %1 files updated</source>
        <translation>, обновлено файлов: %1</translation>
    </message>
    <message>
        <source>, %1 files to update</source>
        <translation>, к обновлению файлов: %1</translation>
    </message>
    <message>
        <source>%1 unused files, %2 bytes</source>
        <translation>Неиспользуемых файлов: %1, %2 байт</translation>
    </message>
    <message>
        <source>Searching for models…</source>
        <translation>Поиск моделей…</translation>
    </message>
    <message>
        <source>Passed over: %1 files, listed under Problems below</source>
        <translation>Пропущено файлов: %1, они перечислены ниже, на странице «Проблемы»</translation>
    </message>
    <message>
        <source>Frames found nowhere and left out of their sequences: %1 (the names marked &quot;frames missing&quot;)</source>
        <translation>Кадров нигде не найдено, они пропущены в своих последовательностях: %1 (имена с отметкой «нет кадров»)</translation>
    </message>
    <message>
        <source>Files in textures differing from their source, left as they are: %1; tick &quot;%2&quot; to replace them</source>
        <translation>Файлов в textures, отличающихся от исходных и оставленных как есть: %1; отметьте «%2», чтобы заменить их</translation>
    </message>
    <message>
        <source>Reading models: %1 of %2</source>
        <translation>Чтение моделей: %1 из %2</translation>
    </message>
    <message>
        <source>Copying %1: %2 of %3 MB; files done: %4 of %5</source>
        <translation>Копируется %1: %2 из %3 МБ; готово файлов: %4 из %5</translation>
    </message>
    <message>
        <source>; the list:</source>
        <translation>; список:</translation>
    </message>
    <message>
        <source>; the textures:</source>
        <translation>; текстуры:</translation>
    </message>
    <message>
        <source>The job was stopped; nothing was changed.</source>
        <translation>Работа остановлена; ничего не изменено.</translation>
    </message>
    <message>
        <source>The job was stopped after reading %1 models; nothing was changed.</source>
        <translation>Работа остановлена, прочитано моделей: %1; ничего не изменено.</translation>
    </message>
    <message>
        <source>The job was stopped after reading %1 models; the %2 files copied stay, nothing else was changed.</source>
        <translation>Работа остановлена, прочитано моделей: %1; скопированные файлы остаются (%2), больше ничего не изменено.</translation>
    </message>
    <message>
        <source>The job failed; see the message.</source>
        <translation>Работа не выполнена; подробности в сообщении.</translation>
    </message>
    <message>
        <source>no model files (*.ogf) were found below %1</source>
        <translation>ни в папке %1, ни в её подпапках не найдено файлов моделей (*.ogf)</translation>
    </message>
    <message>
        <source>Could not open %1; open it yourself.</source>
        <translation>Не удалось открыть %1; откройте его сами.</translation>
    </message>
    <message>
        <source>Lists the textures that model files (*.ogf) use, or copies them, in a window.</source>
        <translation>Составляет список текстур, которые используют файлы моделей (*.ogf), или копирует их, в окне.</translation>
    </message>
    <message>
        <source>Folder of OrigTextur.txt and of the results</source>
        <translation>Папка OrigTextur.txt и результатов</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>не найдена</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>maps missing</source>
        <translation>нет карт</translation>
    </message>
    <message>
        <source>frames missing</source>
        <translation>нет кадров</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>скопирована</translation>
    </message>
    <message>
        <source>would copy</source>
        <translation>будет скопирована</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>обновлена</translation>
    </message>
    <message>
        <source>would update</source>
        <translation>будет обновлена</translation>
    </message>
    <message>
        <source>already present</source>
        <translation>уже была</translation>
    </message>
    <message>
        <source>differs from its source</source>
        <translation>отличается от исходной</translation>
    </message>
    <message>
        <source>original</source>
        <translation>оригинальная</translation>
    </message>
    <message>
        <source>not copied: stopped</source>
        <translation>не скопирована: остановлено</translation>
    </message>
    <message>
        <source>%1: %2 names</source>
        <translation>%1, имён: %2</translation>
    </message>
    <message>
        <source>all states: %1 names</source>
        <translation>все состояния, имён: %1</translation>
    </message>
    <message>
        <source>%1: %2 models</source>
        <translation>%1, моделей: %2</translation>
    </message>
    <message>
        <source>all states: %1 models</source>
        <translation>все состояния, моделей: %1</translation>
    </message>
    <message>
        <source>Texture name</source>
        <translation>Имя текстуры</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Textures (%1 of %2 shown)</source>
        <translation>Текстуры (показано %1 из %2)</translation>
    </message>
    <message>
        <source>Models (%1 of %2 shown)</source>
        <translation>Модели (показано %1 из %2)</translation>
    </message>
    <message>
        <source>Problems (%1 of %2 shown)</source>
        <translation>Проблемы (показано %1 из %2)</translation>
    </message>
    <message>
        <source>Open the folder of the copy</source>
        <translation>Открыть папку копии</translation>
    </message>
    <message>
        <source>Open the folder of the source</source>
        <translation>Открыть папку исходного файла</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>не прочитана</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Моделей</translation>
    </message>
    <message>
        <source>Model and its texture names</source>
        <translation>Модель и её текстуры</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Имён</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Проблема</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>unreadable model</source>
        <translation>модель не прочитана</translation>
    </message>
    <message>
        <source>folder not opened</source>
        <translation>папка не открыта</translation>
    </message>
    <message>
        <source>not copied</source>
        <translation>не скопирован</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>не записан</translation>
    </message>
    <message>
        <source>link leading outside</source>
        <translation>ссылка наружу</translation>
    </message>
    <message>
        <source>descriptor not read</source>
        <translation>описание не прочитано</translation>
    </message>
    <message>
        <source>frames not read</source>
        <translation>кадры не прочитаны</translation>
    </message>
    <message>
        <source>Textures (%1 distinct)</source>
        <translation>Текстуры (различных: %1)</translation>
    </message>
    <message>
        <source>Models (%1)</source>
        <translation>Модели (%1)</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>Проблемы (%1)</translation>
    </message>
    <message>
        <source>Filter names and paths (Ctrl+F)</source>
        <translation>Отбор по именам и путям (Ctrl+F)</translation>
    </message>
    <message>
        <source>Open the folder of this file</source>
        <translation>Открыть папку этого файла</translation>
    </message>
    <message>
        <source>Copy the names</source>
        <translation>Копировать имена</translation>
    </message>
    <message>
        <source>Models naming %1: %2</source>
        <translation>Модели, где есть %1: %2</translation>
    </message>
    <message>
        <source>Could not open the folder %1; open it yourself.</source>
        <translation>Не удалось открыть %1; откройте её сами.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Choose the folder with models</source>
        <translation>Выберите папку с моделями</translation>
    </message>
    <message>
        <source>Choose the textures folder</source>
        <translation>Выберите папку textures</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Выбор действия</translation>
    </message>
    <message>
        <source>List the textures</source>
        <translation>Вывести список текстур</translation>
    </message>
    <message>
        <source>Copy the textures</source>
        <translation>Копировать текстуры</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Include bump maps</source>
        <translation>Учитывать бампы</translation>
    </message>
    <message>
        <source>Include descriptors (.thm)</source>
        <translation>Учитывать .thm</translation>
    </message>
    <message>
        <source>Update changed files</source>
        <translation>Обновлять изменённые</translation>
    </message>
    <message>
        <source>Language of the window: ru or en (by default the system&apos;s: Russian on a Russian system, English elsewhere)</source>
        <translation>Язык окна: ru или en (по умолчанию язык системы: русский в русской системе, иначе английский)</translation>
    </message>
    <message>
        <source>Folder with models to start the chosen action with, as if dropped onto the window</source>
        <translation>Папка с моделями, с которой сразу начать выбранное действие, как если бы её перетащили в окно</translation>
    </message>
    <message>
        <source>The language %1 is not ru or en</source>
        <translation>Язык %1 — не ru и не en</translation>
    </message>
    <message>
        <source>Only one folder can be given; %1 is one too many</source>
        <translation>Можно указать только одну папку; %1 — лишняя</translation>
    </message>
    <message>
        <source>Cannot show the window without a display; kelvarn-cli does the same work without one</source>
        <translation>Окно нельзя показать без дисплея; kelvarn-cli делает ту же работу без него</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Неизвестный параметр %1</translation>
    </message>
    <message>
        <source>%1 is there already and was kept as it is</source>
        <translation>%1 уже есть и оставлен как был</translation>
    </message>
    <message>
        <source>Left out %1: its name cannot be written in the code page %2</source>
        <translation>Пропущен %1: его имя нельзя записать в кодовой странице %2</translation>
    </message>
    <message>
        <source>The names of these textures cannot be written in the code page and were left out:</source>
        <translation>Имена этих текстур нельзя записать в кодовой странице, они пропущены:</translation>
    </message>
    <message>
        <source>%1 texture names listed</source>
        <translation>Имён текстур в списке: %1</translation>
    </message>
    <message>
        <source>name not in the code page</source>
        <translation>имя вне кодовой страницы</translation>
    </message>
    <message>
        <source>Make OrigTextur.txt…</source>
        <translation>Создать OrigTextur.txt…</translation>
    </message>
    <message>
        <source>Choose the folder of the game's textures</source>
        <translation>Выберите папку textures игры</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the names of the textures in %2?</source>
        <translation>%1 уже есть. Заменить его именами текстур из %2?</translation>
    </message>
    <message>
        <source>Replace the list</source>
        <translation>Замена списка</translation>
    </message>
</context>
</TS>
