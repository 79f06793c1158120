// The bridges' list models under the toolkit's model tester: the row template with a small row
// type, and every real model filled by the real core, from the first boot through keystrokes,
// a finished run, own texts saved and deleted, a language change, toasts leaving and an erase.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "core/manual_scheduler.h"
#include "host/bridge/bridges.h"
#include "host/bridge/row_model.h"
#include "host/core_host.h"
#include "text/utf.h"

namespace zv::host {
namespace {

// The tester reports through this category; each report fails the running test.
QtMessageHandler previousHandler = nullptr;
// Turns the tester's messages into test failures by their category and passes the rest to the
// handler that main() found installed. The failure is not fatal, so the running test goes on and
// can collect further reports.
void failOnModelReports(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && qstrcmp(context.category, "qt.modeltest") == 0) {
        ADD_FAILURE() << "model tester: " << message.toStdString();
        return;
    }
    if (previousHandler) previousHandler(type, context, message);
}

// Warning mode logs a broken model rule rather than aborting, which is what lets
// failOnModelReports() see it. The tester watches the model for as long as it lives, so the caller
// must keep the returned pointer.
std::unique_ptr<QAbstractItemModelTester> checked(QAbstractItemModel* model) {
    return std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

// Every role a dataChanged named is one of the model's roles, and every change lies in its rows.
void expectChangesWithin(const QAbstractItemModel& model, const QSignalSpy& changes) {
    const auto names = model.roleNames();
    // A recorded dataChanged holds the top left index, the bottom right index and the list of
    // roles, in that order. An empty list, which in Qt means that all roles may have changed,
    // passes the inner loop.
    for (const QList<QVariant>& change : changes) {
        const auto top = change[0].value<QModelIndex>(), bottom = change[1].value<QModelIndex>();
        EXPECT_TRUE(top.isValid() && bottom.isValid() && bottom.row() < model.rowCount());
        for (int role : change[2].value<QList<int>>()) EXPECT_TRUE(names.contains(role)) << role;
    }
}

// Finds the role number by searching roleNames() for the name. A name the model lacks becomes role
// -1, which is no role of the model, so a misspelt name shows up as an invalid value.
QVariant roleValue(const QAbstractItemModel& model, int row, const char* name) {
    return model.data(model.index(row, 0), model.roleNames().key(name, -1));
}

// The row template with a small row type.

struct Pair {
    QString name;
    int n;
};

// The position in this table sets the role number: "name" is Qt::UserRole + 1 and "twice" is
// Qt::UserRole + 2. Reordering the entries would break the numbers checked below.
const RowRole<Pair> PAIR_ROLES[] = {
    {"name", [](const Pair& p) { return p.name; }},
    {"twice", [](const Pair& p) { return 2 * p.n; }},
};

class PairModel : public RowModel<Pair> {
public:
    PairModel() : RowModel(nullptr, PAIR_ROLES) {}
    using RowModel::resetRows;
    using RowModel::rowsChanged;
    // The new row's number is taken before the insert is announced: with one row present, at is 1
    // and rows 1 to 1 are inserted. rows_ may grow only between the begin and end calls, or views
    // and the tester would see a count that does not match the signals.
    void append(Pair p) {
        const int at = rowCount();
        beginInsertRows({}, at, at);
        rows_.push_back(std::move(p));
        endInsertRows();
    }
    // Stores first and announces second, since listeners read the new value while the signal runs.
    // Only "twice" is named because n does not feed "name". The row must exist: it is not checked
    // here.
    void set(int row, int n) {
        rows_[static_cast<std::size_t>(row)].n = n;
        rowsChanged(row, row, {role("twice")});
    }
};

TEST(RowModel, ReadsEachRoleThroughItsGetterAndNothingElse) {
    PairModel model;
    const auto tester = checked(&model);
    model.resetRows({{"a", 1}, {"b", 2}});

    EXPECT_EQ(model.roleNames(),
              (QHash<int, QByteArray>{{Qt::UserRole + 1, "name"}, {Qt::UserRole + 2, "twice"}}));
    EXPECT_EQ(roleValue(model, 1, "name"), QVariant(QStringLiteral("b")));
    EXPECT_EQ(roleValue(model, 1, "twice"), QVariant(4));
    EXPECT_EQ(model.role("twice"), Qt::UserRole + 2);
    EXPECT_EQ(model.role("thrice"), -1);
    // With two rows, row 2 is one past the end, and the default index stands for no row at all.
    // Both must read as an invalid value instead of reaching into the rows.
    for (const QModelIndex& outside : {model.index(2, 0), QModelIndex()})
        EXPECT_FALSE(model.data(outside, Qt::UserRole + 1).isValid());
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DisplayRole).isValid());
    // One past the last of the two roles, the first number the table does not cover.
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::UserRole + 3).isValid());
    EXPECT_EQ(model.rowAt(2), nullptr);
}

TEST(RowModel, AnnouncesInsertsAndInPlaceChangesWithTheirRoles) {
    PairModel model;
    const auto tester = checked(&model);
    model.resetRows({{"a", 1}});
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.append({"b", 2});
    model.set(1, 5);
    // The append is announced through rowsInserted and the reset came before the spy, so the one
    // dataChanged is that of set().
    ASSERT_EQ(changes.size(), 1);
    expectChangesWithin(model, changes);
    EXPECT_EQ(changes[0][2].value<QList<int>>(), QList<int>{model.role("twice")});
    EXPECT_EQ(roleValue(model, 1, "twice"), QVariant(10));
    model.resetRows({});
    EXPECT_EQ(model.rowCount(), 0);
}

// The harness itself: a change announced past the last row is reported as a failure.
TEST(RowModel, AChangePastTheRowsIsReported) {
    PairModel model;
    const auto tester = checked(&model);
    model.resetRows({{"a", 1}, {"b", 2}});
    // Rows 0 to 2 are announced while the last row is 1. The macro wants exactly one non-fatal
    // failure whose text contains "model tester", so it covers the whole path from the tester
    // through the message handler.
    EXPECT_NONFATAL_FAILURE(model.rowsChanged(0, 2), "model tester");
}

// The real models, filled by the real core behind a host over a temporary data folder.

class BootedBridges : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The host takes the address of bridges.practice, so the bridges must exist before it and
        // outlive it.
        host = std::make_unique<CoreHost>(folder.path(),
                                          ViewPorts{nullptr, nullptr, nullptr, &bridges.practice});
        // From before the first boot, so that the boot's own resets are checked too.
        for (QAbstractItemModel* model : models()) testers.push_back(checked(model));
        bridges.setHost(*host);
        host->start();
    }

    // The models that can be watched before the boot. The card lists hang on the stage rows, so
    // cardModels() collects them once there are stages.
    std::vector<QAbstractItemModel*> models() {
        return {bridges.keyboard.keys(),    bridges.shell.toasts(),  bridges.lessons.stages(),
                bridges.stats.totals(),     bridges.stats.history(), bridges.awards.cards(),
                bridges.customTexts.rows(), bridges.adaptive.chips()};
    }

    // The card lists of the stages shown now.
    std::vector<QAbstractItemModel*> cardModels() {
        std::vector<QAbstractItemModel*> out;
        // The "cards" role carries a QObject pointer. The cast gives null for anything that is not
        // an item model, which a caller has to check before use.
        LessonStageModel& stages = *bridges.lessons.stages();
        for (int k = 0; k < stages.rowCount(); ++k)
            out.push_back(
                qobject_cast<QAbstractItemModel*>(roleValue(stages, k, "cards").value<QObject*>()));
        return out;
    }

    // Asked of the host at each use: an erase brings a fresh App, so a reference kept across it
    // would not be the one shown.
    App& app() { return host->app(); }

    // Presses and releases the key for the character the run stands at, with Shift where the
    // layout needs it. There must be a run. The run is read before the press and not after it,
    // because handling the press may move it on or end it. False means that no key types the
    // character.
    bool typeNext() {
        const zv::Run& run = *app().engine.run();
        const std::u32string ch = run.chars.substr(run.i, 1);
        const KeyLookup* key = keyFor(run.lang, ch);
        if (!key) return false;
        const std::string text = text::toUtf8(ch);
        app().handleKeyPress(KeyPress{key->code, text, key->shift});
        app().handleKeyRelease(key->code);
        return true;
    }

    // The assertion also ends the loop: a character without a key would leave the run where it is
    // and the loop turning forever. It returns from this helper alone, so the calling test still
    // goes on.
    void typeToTheEnd() {
        while (app().engine.getState()->running) ASSERT_TRUE(typeNext());
    }

    // The order matters on the way down, as members are destroyed in reverse: first the testers,
    // which watch models of the bridges, then the host, which points at bridges.practice, then the
    // bridges, and the data folder last.
    QTemporaryDir folder;
    Bridges bridges;
    std::unique_ptr<CoreHost> host;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(BootedBridges, TheBootFillsEveryModel) {
    EXPECT_GT(bridges.keyboard.keys()->rowCount(), 40);
    EXPECT_EQ(bridges.lessons.stages()->rowCount(), 0) << "the lessons screen renders when shown";
    EXPECT_EQ(bridges.stats.totals()->rowCount(), 0) << "the progress screen renders when shown";
    EXPECT_EQ(bridges.awards.cards()->rowCount(), 8);
    EXPECT_EQ(bridges.customTexts.rows()->rowCount(), 0);
    for (const char* screen : {"lessons", "progress"}) app().shell.showScreen(screen);
    EXPECT_EQ(bridges.lessons.stages()->rowCount(), 6);
    EXPECT_EQ(bridges.stats.totals()->rowCount(), 4);
    for (QAbstractItemModel* cards : cardModels()) {
        ASSERT_NE(cards, nullptr);
        // Made here because a card list exists only with its stage row, too late for SetUp(). The
        // tester checks the model as soon as it is built.
        const QAbstractItemModelTester tester(
            cards, QAbstractItemModelTester::FailureReportingMode::Warning);
        EXPECT_GT(cards->rowCount(), 0);
    }
}

TEST_F(BootedBridges, AKeystrokeChangesOnlyTheStateRolesOfItsKeys) {
    KeyListModel& keys = *bridges.keyboard.keys();
    // Both spies start after the boot, so the boot's own resets are not counted and what they
    // record comes from the three keystrokes.
    QSignalSpy changes(&keys, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&keys, &QAbstractItemModel::modelReset);
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(typeNext());
    EXPECT_EQ(resets.size(), 0);
    ASSERT_GT(changes.size(), 0);
    expectChangesWithin(keys, changes);
    // Lists compare in order, so these must stand in the same order in which the model names them.
    const QList<int> stateRoles{keys.role("next"), keys.role("nextShift"), keys.role("pressed"),
                                keys.role("flashErr")};
    for (const QList<QVariant>& change : changes) {
        EXPECT_EQ(change[0].value<QModelIndex>(), change[1].value<QModelIndex>())
            << "one key at a time";
        EXPECT_EQ(change[2].value<QList<int>>(), stateRoles);
    }
    // The state roles read the core's key views as they are now: one key is lit as the next.
    int lit = 0;
    for (int k = 0; k < keys.rowCount(); ++k) lit += roleValue(keys, k, "next").toBool() ? 1 : 0;
    EXPECT_GE(lit, 1);
}

TEST_F(BootedBridges, AFinishedRunUnlocksCardsInPlaceAndRefillsTheProgress) {
    // Shown once before the spies are attached, so the totals already have their rows; the second
    // showing after the run then has to update them without a reset.
    app().shell.showScreen("progress");
    AwardCardsModel& cards = *bridges.awards.cards();
    StatTotalsModel& totals = *bridges.stats.totals();
    QSignalSpy cardChanges(&cards, &QAbstractItemModel::dataChanged);
    QSignalSpy cardResets(&cards, &QAbstractItemModel::modelReset);
    QSignalSpy totalChanges(&totals, &QAbstractItemModel::dataChanged);
    QSignalSpy totalResets(&totals, &QAbstractItemModel::modelReset);
    app().shell.showScreen("home");
    app().startFreePractice();
    typeToTheEnd();
    app().shell.closeModal();
    app().shell.showScreen("progress");

    EXPECT_EQ(cardResets.size(), 0);
    ASSERT_GT(cardChanges.size(), 0) << "a first run unlocks an award";
    expectChangesWithin(cards, cardChanges);
    for (const QList<QVariant>& change : cardChanges)
        EXPECT_EQ(change[2].value<QList<int>>(), QList<int>{cards.role("unlocked")});
    EXPECT_TRUE(
        roleValue(cards, cardChanges[0][0].value<QModelIndex>().row(), "unlocked").toBool());
    EXPECT_EQ(totalResets.size(), 0) << "four cards always: their values change in place";
    expectChangesWithin(totals, totalChanges);
    EXPECT_EQ(bridges.stats.history()->rowCount(), 1);
}

// A pin redraws the same letters in place, so a chip keeps the keyboard focus; a new language
// brings other letters and a reset.
TEST_F(BootedBridges, TheLetterChipsChangeInPlaceUntilTheLettersChange) {
    AdaptiveChipsModel& chips = *bridges.adaptive.chips();
    ASSERT_EQ(chips.rowCount(), 6);
    QSignalSpy changes(&chips, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&chips, &QAbstractItemModel::modelReset);
    // Starting and pinning both happen with the spies attached, so neither may reset the model.
    // The pin goes by chip row: row 3 of the six becomes the focus letter.
    bridges.adaptive.start();
    bridges.adaptive.pin(3);
    EXPECT_EQ(resets.size(), 0);
    ASSERT_GT(changes.size(), 0);
    expectChangesWithin(chips, changes);
    EXPECT_TRUE(roleValue(chips, 3, "focusLetter").toBool());
    EXPECT_TRUE(bridges.adaptive.pinned());
    // Kept for comparison after the change. The boot must come up in a language other than "en",
    // or the letters would stay the same and no reset would follow.
    const QString first = roleValue(chips, 0, "letter").toString();
    app().settings.chooseLang("en");
    EXPECT_EQ(resets.size(), 1);
    EXPECT_NE(roleValue(chips, 0, "letter").toString(), first);
    EXPECT_FALSE(bridges.adaptive.pinned()) << "a pin belongs to its language";
}

TEST_F(BootedBridges, OwnTextsComeAndGoRowByRowAndALanguageChangeRedrawsThem) {
    CustomTextRowsModel& rows = *bridges.customTexts.rows();
    QSignalSpy inserts(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
    // Attached before the first save, so the check for zero resets further down covers the saves,
    // the removal and the language change together.
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    // With characters no key types: the note beside the count is in the interface language.
    const std::string text = "The quick brown fox jumps over the lazy dog ☺ again and again ☺.";
    for (const char* name : {"one", "two", "three"})
        ASSERT_TRUE(bridges.customTexts.save(name, QString::fromStdString(text)));
    // One signal for each saved text: three single-row inserts, not one refill of the list.
    EXPECT_EQ(inserts.size(), 3);
    EXPECT_GT(bridges.shell.toasts()->rowCount(), 0) << "each save is toasted";
    bridges.customTexts.remove(1);
    EXPECT_EQ(removals.size(), 1);
    EXPECT_EQ(rows.rowCount(), 2);

    // The note is compared below, so the text must first be known to hold characters without a
    // key.
    ASSERT_GT(roleValue(rows, 0, "untypable").toInt(), 0);
    const QString noteBefore = roleValue(rows, 0, "noKeyText").toString();
    app().settings.chooseLang("en");
    EXPECT_EQ(resets.size(), 0);
    ASSERT_GT(changes.size(), 0);
    expectChangesWithin(rows, changes);
    EXPECT_NE(roleValue(rows, 0, "noKeyText").toString(), noteBefore);
}

TEST_F(BootedBridges, ALanguageChangeRebuildsTheBoardAndRedrawsTheStagesInPlace) {
    app().shell.showScreen("lessons");
    LessonStageModel& stages = *bridges.lessons.stages();
    QSignalSpy stageChanges(&stages, &QAbstractItemModel::dataChanged);
    QSignalSpy stageResets(&stages, &QAbstractItemModel::modelReset);
    QSignalSpy keyResets(bridges.keyboard.keys(), &QAbstractItemModel::modelReset);
    std::vector<std::unique_ptr<QAbstractItemModelTester>> cardTesters;
    // Attached once the stages are shown and kept to the end of the test, so the card lists are
    // also checked while the language changes.
    for (QAbstractItemModel* cards : cardModels()) cardTesters.push_back(checked(cards));

    app().settings.chooseLang("en");
    EXPECT_GT(keyResets.size(), 0);
    EXPECT_EQ(stageResets.size(), 0);
    ASSERT_GT(stageChanges.size(), 0);
    expectChangesWithin(stages, stageChanges);
    // The role holds a key, not a translated title, so it reads the same in any language and shows
    // that row 0 is still the first stage.
    EXPECT_EQ(roleValue(stages, 0, "titleKey").toString(), QStringLiteral("lessons.stage1"));
}

TEST_F(BootedBridges, AnEraseStartsEveryModelAfresh) {
    const std::string text = "The quick brown fox jumps over the lazy dog, again and again.";
    ASSERT_TRUE(bridges.customTexts.save("one", QString::fromStdString(text)));
    ASSERT_GT(bridges.shell.toasts()->rowCount(), 0);
    // Created after the first boot, so what it records can only be the boot that follows the
    // erase.
    QSignalSpy booted(host.get(), &CoreHost::booted);
    app().settings.pressReset();
    app().settings.pressReset();
    // wait() turns the event loop and counts only a signal that comes while it waits. The new boot
    // is thus expected from the loop, after pressReset() has returned, not from inside that call.
    ASSERT_TRUE(booted.wait(5000));
    EXPECT_EQ(bridges.customTexts.rows()->rowCount(), 0);
    EXPECT_EQ(bridges.shell.toasts()->rowCount(), 0) << "the old App's toasts went with it";
    EXPECT_EQ(bridges.awards.cards()->rowCount(), 8);
    EXPECT_GT(bridges.keyboard.keys()->rowCount(), 40);
    // The fresh App's keyboard is the one shown: a keystroke lights its keys.
    QSignalSpy changes(bridges.keyboard.keys(), &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(typeNext());
    EXPECT_GT(changes.size(), 0);
    expectChangesWithin(*bridges.keyboard.keys(), changes);
}

// Toasts leave from the front after their time, through the shell of a core on manual time.
TEST(ToastModel, ToastsTurnOutInPlaceThenLeaveFromTheFront) {
    // Time moves only through advance(), so the delays below are exact and take no real time.
    // These parts are declared before the App that uses them and so outlive it.
    ManualScheduler scheduler;
    ManualClock clock;
    MemoryStorage storage;
    MemoryLog log;
    struct : UrlOpener {
        void open(const std::string&) override {}
    } opener;
    App app(Platform{scheduler, clock, storage, log, opener});
    app.boot();
    ToastModel toasts(nullptr);
    const auto tester = checked(&toasts);
    // The model does not listen to the shell by itself here: each toasts change makes it sync, and
    // other changes are passed over.
    app.shell.changed.add([&](Shell::Change change) {
        if (change == Shell::Change::toasts) toasts.sync(app.shell);
    });
    QSignalSpy changes(&toasts, &QAbstractItemModel::dataChanged);
    QSignalSpy removals(&toasts, &QAbstractItemModel::rowsRemoved);

    app.shell.toast("first");
    scheduler.advance(1000);
    app.shell.toast("second", "✓");
    ASSERT_EQ(toasts.rowCount(), 2);
    EXPECT_TRUE(roleValue(toasts, 1, "message").toString().contains(QStringLiteral("second")));
    EXPECT_EQ(roleValue(toasts, 1, "icon"), QVariant(QStringLiteral("✓")));

    // The first toast is now exactly TOAST_OUT_MS old and the second 1000 ms younger, so one row
    // turns out and the other does not.
    scheduler.advance(Shell::TOAST_OUT_MS - 1000);
    ASSERT_EQ(changes.size(), 1);
    expectChangesWithin(toasts, changes);
    EXPECT_EQ(changes[0][2].value<QList<int>>(), QList<int>{toasts.role("out")});
    EXPECT_TRUE(roleValue(toasts, 0, "out").toBool());
    EXPECT_FALSE(roleValue(toasts, 1, "out").toBool());

    // Brings the first toast to TOAST_GONE_MS. The second, at 1000 ms less, has to stay and moves
    // up to row 0.
    scheduler.advance(Shell::TOAST_GONE_MS - Shell::TOAST_OUT_MS);
    ASSERT_EQ(removals.size(), 1);
    // Argument 1 of rowsRemoved is the first removed row; argument 0 is the parent.
    EXPECT_EQ(removals[0][1].toInt(), 0);
    ASSERT_EQ(toasts.rowCount(), 1);
    EXPECT_TRUE(roleValue(toasts, 0, "message").toString().contains(QStringLiteral("second")));
}

}  // namespace
}  // namespace zv::host

int main(int argc, char** argv) {
    // No window is shown: the models need the application object, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is built, so the variable has to be set
    // before it. One application serves all tests of the program.
    QGuiApplication app(argc, argv);
    // Installed before any test runs, or the tester's reports would go to the log and fail
    // nothing.
    zv::host::previousHandler = qInstallMessageHandler(zv::host::failOnModelReports);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
