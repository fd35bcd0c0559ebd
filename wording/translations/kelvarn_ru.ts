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
        <translation>Папка текстур %1 — та самая, в которую копируются текстуры; выберите другую</translation>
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
        <source>Cannot read the frames of %1: %2</source>
        <translation>Не удаётся прочитать кадры %1: %2</translation>
    </message>
    <message>
        <source>The frames of these sequences could not be read:</source>
        <translation>Не удалось прочитать кадры этих последовательностей:</translation>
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
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>%1 models read, %2 texture names</source>
        <translation>Моделей: %1, имён текстур: %2</translation>
    </message>
    <message>
        <source>%1 models read, %2 texture names; %3 files copied, %4 files already present, %5 texture names missing, %6 files failed</source>
        <translation>Моделей: %1, имён текстур: %2; скопировано файлов: %3, уже было: %4, не найдено имён: %5, не скопировано: %6</translation>
    </message>
    <message>
        <source>%1 models read, %2 texture names; %3 files to copy (%4 bytes), %5 files already present, %6 texture names missing, %7 files failed</source>
        <translation>Моделей: %1, имён текстур: %2; к копированию файлов: %3 (%4 байт), уже было: %5, не найдено имён: %6, не скопировано: %7</translation>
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
        <source>Reading models: %1 of %2</source>
        <translation>Чтение моделей: %1 из %2</translation>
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
        <source>Could not open %1; open it yourself.</source>
        <translation>Не удалось открыть %1; откройте его сами.</translation>
    </message>
</context>
</TS>
