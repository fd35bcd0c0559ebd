#pragma once

// The form's fixed texts, in UTF-8: its title, its controls' captions and
// the titles of its dialogs and message boxes. Both windows show these.
namespace caption {

inline constexpr char kProgramName[] = "Kelvarn"; // the window's title and its report boxes' caption
inline constexpr char kError[] = "Ошибка"; // the caption of a box that refuses to start a job
inline constexpr char kChooseModels[] = "Выберите папку с моделями";
inline constexpr char kChooseTextures[] = "Выберите папку textures";
inline constexpr char kActions[] = "Выбор действия";
inline constexpr char kListAction[] = "Вывести список текстур";
inline constexpr char kCopyAction[] = "Копировать текстуры";
inline constexpr char kBumpMaps[] = "Учитывать бампы";
inline constexpr char kUpdateDiffering[] = "Обновлять изменённые";
inline constexpr char kOk[] = "OK";

} // namespace caption
