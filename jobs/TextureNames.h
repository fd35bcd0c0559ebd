#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The relative path ("/" separators) that a texture name written the Windows
// way ("act\act_a") stands for below the textures folder. Empty and "." parts
// are dropped. A name that could reach outside the folder (a ".." part, or a
// part with ":", a drive or a stream) stands for no path at all.
std::optional<QString> textureRelativePath(QStringView name);

// The texture a line of a sequence file names: a line ending in "." and three
// characters loses those four ("fx\fire01.tga" names "fx\fire01").
QString frameTextureName(QStringView line);

// The folder part of a texture name or path: all before its last "\" or "/";
// empty at the top.
QString textureFolder(QStringView name);

// True when the name has a folder part of its own ("ui\ui_a" or "ui/ui_a").
bool namesAFolder(QStringView name);
