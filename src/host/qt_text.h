#pragma once
// The core's texts are UTF-8; Qt's are UTF-16.

#include <QString>
#include <string_view>

namespace zv::host {

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace zv::host
