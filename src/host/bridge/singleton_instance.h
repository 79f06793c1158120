#pragma once
// Bridge objects are made by the host, with the core behind them, before QML starts; QML's
// singleton factory hands out that one instance and never owns it.

#include <QJSEngine>

class QQmlEngine;

namespace zv::host {

template <typename T>
class SingletonInstance {
public:
    static T* create(QQmlEngine*, QJSEngine*) {
        QJSEngine::setObjectOwnership(instance_, QJSEngine::CppOwnership);
        return instance_;
    }
    static void setInstance(T* instance) { instance_ = instance; }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace zv::host
