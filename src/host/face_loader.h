#pragma once
// The program's faces, read off the interface thread while the window comes up. Besides adding
// the face files, the thread lays out a short text of each script in each face stack: Qt then
// asks the system once which of its fonts follow each stack (about a millisecond a stack and
// script) and keeps the answer for every thread, so the views find it ready.

#include <QStringList>
#include <thread>

namespace zv::host {

class FaceLoader {
public:
    // Starts at once. `stacks` are the family names the views will ask for.
    FaceLoader(QStringList files, QStringList stacks);
    ~FaceLoader();
    FaceLoader(const FaceLoader&) = delete;
    FaceLoader& operator=(const FaceLoader&) = delete;

    // Returns once the faces are added and the stacks looked up. Call before any text is laid
    // out with them.
    void wait();

private:
    std::thread thread_;
};

}  // namespace zv::host
