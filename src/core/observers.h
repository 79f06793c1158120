#pragma once
// Change notifications from core state to whoever draws it (the Qt bridge, tests).

#include <functional>
#include <vector>

namespace zv {

template <typename... Args>
class Observers {
public:
    void add(std::function<void(Args...)> fn) { fns_.push_back(std::move(fn)); }
    void notify(Args... args) const {
        for (const auto& fn : fns_) fn(args...);
    }

private:
    std::vector<std::function<void(Args...)>> fns_;
};

}  // namespace zv
