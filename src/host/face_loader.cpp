/*
 * Loads font files and warms Qt's font lookup on a thread started by the constructor; wait joins
 * it, and so does the destructor.
 */
#include "host/face_loader.h"

#include <QFont>
#include <QFontDatabase>
#include <QTextLayout>
#include <cstdio>

namespace zv::host {
namespace {

void load(const QStringList& files, const QStringList& stacks) {
    for (const QString& file : files) {
        // A file that fails is reported and skipped, and the rest still load.
        if (QFontDatabase::addApplicationFont(file) < 0)
            std::fprintf(stderr, "fonts: cannot load %s\n", qPrintable(file));
    }
    // Latin, Arabic and the digits and punctuation every script shares.
    const QString samples[] = {QStringLiteral("Aa"), QStringLiteral("\u0626\u0627\u0628"),
                               QStringLiteral("0 %")};
    for (const QString& stack : stacks) {
        QFont font;
        font.setFamilies({stack});
        font.setPixelSize(14);
        for (const QString& sample : samples) {
            QTextLayout layout(sample, font);
            layout.beginLayout();
            // Creating the line is what makes Qt shape the text and look for fonts; nothing is
            // drawn.
            layout.createLine();
            layout.endLayout();
        }
    }
}

}  // namespace

FaceLoader::FaceLoader(QStringList files, QStringList stacks)
    : thread_([files = std::move(files), stacks = std::move(stacks)] { load(files, stacks); }) {}

FaceLoader::~FaceLoader() { wait(); }

void FaceLoader::wait() {
    // After the first join the thread is no longer joinable, so further calls return at once.
    if (thread_.joinable()) thread_.join();
}

}  // namespace zv::host
