#pragma once

// The form's fixed texts in English: its title, its controls' captions and
// the titles of its dialogs and message boxes. Both windows show these in
// their language (Wording::text); all but the name and OK are translated.
namespace caption {

inline constexpr char kProgramName[] = "Kelvarn"; // the window's title and its report boxes' caption
inline constexpr char kError[] = "Error"; // the caption of a box that refuses to start a job
inline constexpr char kChooseModels[] = "Choose the folder with models";
inline constexpr char kChooseTextures[] = "Choose the textures folder";
inline constexpr char kActions[] = "Action";
inline constexpr char kListAction[] = "List the textures";
inline constexpr char kCopyAction[] = "Copy the textures";
inline constexpr char kBumpMaps[] = "Include bump maps";
inline constexpr char kUpdateDiffering[] = "Update changed files";
inline constexpr char kDescriptors[] = "Include descriptors (.thm)";
inline constexpr char kOk[] = "OK";
// The button offered with the refusal of a copy for want of OrigTextur.txt, and what it asks.
inline constexpr char kMakeOriginals[] = "Make OrigTextur.txt…";
inline constexpr char kChooseGameTextures[] = "Choose the folder of the game's textures";
inline constexpr char kReplaceList[] = "Replace the list"; // the caption of the question
inline constexpr char kReplaceListQuestion[] = "%1 is there already. Replace it with the names of the textures in %2?";
inline constexpr char kStop[] = "Stop"; // beside OK: stops the running job

} // namespace caption
