#pragma once

#include <QByteArrayView>
#include <vector>

// The texture names stored in a model file's bytes, in file order. A texture
// name is the zero-terminated string that stands immediately before a
// zero-terminated string beginning with "models". The views point into data.
std::vector<QByteArrayView> findTextureNames(QByteArrayView data);
