#pragma once
// Day keys: the document names days as YYYY-MM-DD (minutes per day, history dates).

#include <chrono>
#include <string_view>

namespace zv {

// Whether `key` names a date of the calendar as YYYY-MM-DD.
inline bool isDayKey(std::string_view key) {
    if (key.size() != 10 || key[4] != '-' || key[7] != '-') return false;
    int parts[3] = {0, 0, 0};
    for (std::size_t k = 0, part = 0; k < key.size(); ++k) {
        if (k == 4 || k == 7) {
            ++part;
            continue;
        }
        if (key[k] < '0' || key[k] > '9') return false;
        parts[part] = parts[part] * 10 + (key[k] - '0');
    }
    using namespace std::chrono;
    return year_month_day{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                          day{static_cast<unsigned>(parts[2])}}
        .ok();
}

}  // namespace zv
