#pragma once
// The application icon: the brand mark, a four-pointed star outline, drawn at every icon size.

#include <QIcon>

namespace zv::host {
QIcon brandIcon();
}
