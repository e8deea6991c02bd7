// Every entry box of the four calculator screens fed with random texts, typed key by key and
// pasted, at and past each box's maximum length, each time followed by the screen's compute
// button. The program must keep running, no box may hold more than it takes, every message box
// must be one of the program's own, and what the screen shows must be what the library gives for
// the box texts as they stand. The texts come from a fixed seed, which a failure reports;
// TESSERA_RANDOM_SEED and TESSERA_RANDOM_ENTRIES choose another seed or a longer run.
#include "locator/bearing.hpp"
#include "locator/coordinate_entry.hpp"
#include "locator/entry_error.hpp"
#include "locator/grid_locator.hpp"
#include "locator/station_location.hpp"
#include "screens/frmBearing.hpp"
#include "screens/frmGPSCoord.hpp"
#include "screens/frmMAPCoord.hpp"
#include "screens/frmStationLocation.hpp"
#include "shared/controls.hpp"
#include "tests/screens/the_windows.hpp"
#include "tests/shared/gui_test_support.hpp"
#include "tests/shared/random_text.hpp"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tessera {
namespace {

using guitest::Escaped;
using guitest::Find;
using guitest::RandomText;
using guitest::TheWindows;
using ui::MessageAnswer;
using ui::MessageBoxRequest;

// Random texts fed to each screen, spread over its boxes.
constexpr int kEntries = 2000;

// The message boxes of the calculators, as the user reads them.
const MessageBoxRequest kIllegalCharacter{"Illegal Input Character - Must be a digit.",
                                          " Input Error", ui::MessageIcon::Critical,
                                          ui::MessageButtons::RetryCancel};
const MessageBoxRequest kOutOfRange{"Illegal Input Value - Out of Valid Range.", " Input Error",
                                    ui::MessageIcon::Critical, ui::MessageButtons::RetryCancel};
const MessageBoxRequest kIllegalLocator{"Illegal Grid Locator Input - Out of Valid Range",
                                        " Input Error", ui::MessageIcon::Critical,
                                        ui::MessageButtons::Ok};

// The locator box takes a text of any length.
constexpr int kNoLimit = 0;

struct EntryBox {
    const char* name;
    int maxLength; // or kNoLimit
    int limit;     // the largest number the box takes; 0 for the locator box
    bool point;    // whether it takes decimals
};

// What the library says a screen is to show for its box texts and choices as they stand.
struct Verdict {
    std::optional<MessageBoxRequest> message;
    // The outputs after the computation, where the library fixes them. Where it does not, nothing
    // new may appear: each output keeps its text or is emptied.
    std::optional<std::vector<QString>> outputs;
};

using Outputs = std::function<std::vector<QString>(const ui::Form&)>;
using Library = std::function<Verdict(const ui::Form&, const std::vector<QString>& before)>;

// A calculator screen as the random entry drives it: its boxes and option pairs, its compute
// button, and what it shows.
struct Calculator {
    std::vector<EntryBox> boxes;
    std::vector<std::pair<const char*, const char*>> choices; // each a pair of option buttons
    const char* compute;
    std::vector<MessageBoxRequest> messages; // the message boxes the screen may show
    Outputs outputs;
    Library library;
};

std::string TextOf(const ui::Form& form, const char* box) {
    return Find<QLineEdit>(form, box).text().toStdString();
}

bool Chosen(const ui::Form& form, const char* option) {
    return Find<QRadioButton>(form, option).isChecked();
}

std::vector<QString> Captions(const ui::Form& form, const std::vector<const char*>& labels) {
    std::vector<QString> captions;
    for (const char* label : labels) {
        captions.push_back(Find<QLabel>(form, label).text());
    }
    return captions;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

MessageBoxRequest EntryMessage(EntryErrorCode code) {
    return {std::string(EntryErrorMessage(code)), std::string(InputErrorTitle),
            ui::MessageIcon::Critical, ui::MessageButtons::RetryCancel};
}

// The GPS and MAP screens differ in their boxes, the check of their entry format and the rule
// that chooses between the 4- and the 6-character locator. A refused box shows its message, a
// passed entry its locator.
Calculator CoordinateCalculator(std::vector<EntryBox> boxes,
                                std::function<EntryCheckResult(const ui::Form&)> check,
                                std::function<LocatorChoice(const Passed&)> choose) {
    return {.boxes = std::move(boxes),
            .choices = {{"optWest", "optEast"}, {"optNorth", "optSouth"}},
            .compute = "cmdComputeLoc",
            .messages = {kIllegalCharacter, kOutOfRange},
            .outputs = [](const ui::Form& form) { return Captions(form, {"lblGrid"}); },
            .library = [check = std::move(check), choose = std::move(choose)](
                           const ui::Form& form, const std::vector<QString>&) -> Verdict {
                const EntryCheckResult result = check(form);
                if (const auto* error = std::get_if<EntryError>(&result)) {
                    return {EntryMessage(error->code), {}};
                }
                const auto* passed = std::get_if<Passed>(&result);
                if (passed == nullptr) {
                    return {};
                }
                const LocatorPair locator = LocatorOf(passed->position);
                return {
                    {},
                    {{Q(choose(*passed) == LocatorChoice::Show6 ? locator.six : locator.four)}}};
            }};
}

Calculator GpsCalculator() {
    return CoordinateCalculator(
        {{"txtLongDeg", 3, 180, false},
         {"txtLongMin", 7, 60, true},
         {"txtLatDeg", 3, 90, false},
         {"txtLatMin", 7, 60, true}},
        [](const ui::Form& form) {
            return ValidateGpsEntry({.longDegrees = TextOf(form, "txtLongDeg"),
                                     .longMinutes = TextOf(form, "txtLongMin"),
                                     .latDegrees = TextOf(form, "txtLatDeg"),
                                     .latMinutes = TextOf(form, "txtLatMin"),
                                     .west = Chosen(form, "optWest"),
                                     .north = Chosen(form, "optNorth")});
        },
        [](const Passed& p) { return GpsLocatorChoice(p.longMinutesEmpty, p.latMinutesEmpty); });
}

Calculator MapCalculator() {
    return CoordinateCalculator(
        {{"txtLongDeg", 3, 180, false},
         {"txtLongMin", 2, 60, false},
         {"txtLongSec", 2, 60, false},
         {"txtLatDeg", 2, 90, false},
         {"txtLatMin", 2, 60, false},
         {"txtLatSec", 2, 60, false}},
        [](const ui::Form& form) {
            return ValidateMapEntry({.longDegrees = TextOf(form, "txtLongDeg"),
                                     .longMinutes = TextOf(form, "txtLongMin"),
                                     .longSeconds = TextOf(form, "txtLongSec"),
                                     .latDegrees = TextOf(form, "txtLatDeg"),
                                     .latMinutes = TextOf(form, "txtLatMin"),
                                     .latSeconds = TextOf(form, "txtLatSec"),
                                     .west = Chosen(form, "optWest"),
                                     .north = Chosen(form, "optNorth")});
        },
        [](const Passed& p) {
            return MapLocatorChoice(p.longMinutesEmpty, p.longSecondsEmpty, p.latMinutesEmpty,
                                    p.latSecondsEmpty);
        });
}

Calculator BearingCalculator() {
    // The three results, and the "Local Station" label as long as it shows.
    const Outputs outputs = [](const ui::Form& form) {
        std::vector<QString> shown = Captions(form, {"lblBearingOut", "lblKiloOut", "lblMilesOut"});
        const QLabel& local = Find<QLabel>(form, "lblLocal");
        shown.push_back(local.isVisible() ? local.text() : "");
        return shown;
    };
    return {.boxes = {{"txtLocalLat", 8, 90, true},
                      {"txtLocalLong", 8, 180, true},
                      {"txtDistantLat", 8, 90, true},
                      {"txtDistantLong", 8, 180, true}},
            .choices = {{"optLocalNorth", "optLocalSouth"},
                        {"optLocalWest", "optLocalEast"},
                        {"optDistNorth", "optDistSouth"},
                        {"optDistWest", "optDistEast"}},
            .compute = "cmdComputeBearing",
            .messages = {kIllegalCharacter, kOutOfRange},
            .outputs = outputs,
            .library = [](const ui::Form& form, const std::vector<QString>& before) -> Verdict {
                const bool choices[] = {Chosen(form, "optLocalNorth"), Chosen(form, "optLocalWest"),
                                        Chosen(form, "optDistNorth"), Chosen(form, "optDistWest")};
                const BearingCheckResult result = ValidateBearingEntry({
                    .LocalLatitude = TextOf(form, "txtLocalLat"),
                    .LocalLongitude = TextOf(form, "txtLocalLong"),
                    .DistantLatitude = TextOf(form, "txtDistantLat"),
                    .DistantLongitude = TextOf(form, "txtDistantLong"),
                    .LocalNorth = choices[0],
                    .LocalWest = choices[1],
                    .DistantNorth = choices[2],
                    .DistantWest = choices[3],
                });
                if (const auto* error = std::get_if<bearing::EntryError>(&result)) {
                    return {EntryMessage(error->Code), {}};
                }
                const auto* passed = std::get_if<bearing::Passed>(&result);
                if (passed == nullptr) {
                    return {};
                }
                const BearingResult r = ComputeBearing(passed->Local, passed->Distant);
                // Once shown, the label stays over later results.
                return {{},
                        {{Q(ResultText(r.Bearing)), Q(ResultText(r.Kilometers)),
                          Q(ResultText(r.Miles)), r.SameStation ? "Local Station" : before[3]}}};
            }};
}

const std::vector<const char*> kStationOutputs = {"lblLongOutGPS", "lblLongDirGPS", "lblLongOutMAP",
                                                  "lblLongDirMAP", "lblLatOutGPS",  "lblLatDirGPS",
                                                  "lblLatOutMAP",  "lblLatDirMAP"};

Calculator StationCalculator() {
    return {.boxes = {{"txtGrid", kNoLimit, 0, false}},
            .choices = {},
            .compute = "cmdCompLoc",
            .messages = {kIllegalLocator},
            // The locator box first: it takes back the text upper-cased, or is emptied after the
            // message.
            .outputs =
                [](const ui::Form& form) {
                    std::vector<QString> shown{Find<QLineEdit>(form, "txtGrid").text()};
                    for (const QString& caption : Captions(form, kStationOutputs)) {
                        shown.push_back(caption);
                    }
                    return shown;
                },
            .library = [](const ui::Form& form, const std::vector<QString>& before) -> Verdict {
                const LocatorOutcome outcome = LocateStation(TextOf(form, "txtGrid"));
                std::vector<QString> after = before;
                if (const auto* located = std::get_if<Located>(&outcome)) {
                    const StationTexts& t = located->texts;
                    after = {
                        Q(located->text),       Q(t.longitudeGps),       Q(t.longitudeDirection),
                        Q(t.longitudeMap),      Q(t.longitudeDirection), Q(t.latitudeGps),
                        Q(t.latitudeDirection), Q(t.latitudeMap),        Q(t.latitudeDirection)};
                    return {{}, after};
                }
                if (std::holds_alternative<Rejected>(outcome)) {
                    after[0] = "";
                    return {MessageBoxRequest{std::string(LocatorErrorMessage),
                                              std::string(InputErrorTitle),
                                              ui::MessageIcon::Critical, ui::MessageButtons::Ok},
                            after};
                }
                after[0] = Q(std::get<TooShort>(outcome).text);
                return {{}, after};
            }};
}

struct Keystroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The keys that edit a line rather than type into it: moving, selecting, deleting, undoing,
// cutting, copying and pasting; and Enter and Escape, which a box passes on to its window.
const Keystroke kEditKeys[] = {
    {Qt::Key_Backspace},
    {Qt::Key_Delete},
    {Qt::Key_Left},
    {Qt::Key_Right},
    {Qt::Key_Home},
    {Qt::Key_End},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Home, Qt::ShiftModifier},
    {Qt::Key_End, Qt::ShiftModifier},
    {Qt::Key_Left, Qt::ControlModifier},
    {Qt::Key_Right, Qt::ControlModifier},
    {Qt::Key_Backspace, Qt::ControlModifier},
    {Qt::Key_Delete, Qt::ControlModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Y, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_K, Qt::ControlModifier},
    {Qt::Key_U, Qt::ControlModifier},
    {Qt::Key_Insert, Qt::ShiftModifier},
    {Qt::Key_Insert, Qt::ControlModifier},
    {Qt::Key_Delete, Qt::ShiftModifier},
    {Qt::Key_Return},
    {Qt::Key_Enter, Qt::KeypadModifier},
    {Qt::Key_Escape},
};

std::string Listed(const std::vector<QString>& texts) {
    std::string list;
    for (const QString& text : texts) {
        list += (list.empty() ? "\"" : ", \"") + Escaped(text) + "\"";
    }
    return list;
}

// How a text reaches a box.
enum class Way { Keys, KeyClicks, Clipboard, Insert };

const char* NameOf(Way way) {
    switch (way) {
    case Way::Keys:
        return "typed with edit keys between";
    case Way::KeyClicks:
        return "typed";
    case Way::Clipboard:
        return "pasted";
    case Way::Insert:
        break;
    }
    return "inserted";
}

// A text shaped like a locator, right or wrong in each place, of 4 to 7 characters.
QString LocatorLike(RandomText& random) {
    static const QString places[] = {"ABFJRSTabrst", "ABFJRSTabrst", "0123456789a ",
                                     "0123456789",   "ABWXYabwxyz",  "ABWXYabwxyz"};
    QString text;
    const int length = 4 + random.Pick(4);
    for (int i = 0; i < length; ++i) {
        const QString& place = places[std::min(i, 5)];
        text += place[random.Pick(static_cast<int>(place.size()))];
    }
    return text;
}

// Feeds random texts to a calculator screen's boxes and presses its compute button after each
// round, comparing what the screen shows with what the library gives.
class RandomEntry {
public:
    RandomEntry(ui::Form& form, Calculator calculator)
        : form_(form), calculator_(std::move(calculator)), run_(guitest::RandomRunOf(kEntries)),
          random_(run_.seed) {}

    void Run() {
        SCOPED_TRACE(run_.Describe());
        guitest::ShowActive(form_);
        int fed = 0;
        for (int round = 1; fed < run_.entries; ++round) {
            // Now and then the user types an entry as the screen asks for it, so that results
            // come up as well as messages; otherwise anything goes, into some of the boxes.
            const bool careful = random_.Chance(40);
            const int surely = random_.Pick(static_cast<int>(calculator_.boxes.size()));
            std::string trace = "round " + std::to_string(round) + ":";
            for (int i = 0; i < static_cast<int>(calculator_.boxes.size()); ++i) {
                const EntryBox& box = calculator_.boxes[static_cast<std::size_t>(i)];
                if (careful || i == surely || random_.Chance(50)) {
                    Feed(box, careful);
                    ++fed;
                }
                trace += std::string(" ") + box.name + " \"" +
                         Escaped(Find<QLineEdit>(form_, box.name).text()) + "\"";
            }
            for (const auto& [first, second] : calculator_.choices) {
                const char* option = random_.Chance(50) ? first : second;
                Find<QRadioButton>(form_, option).click();
                trace += std::string(" ") + option;
            }
            SCOPED_TRACE(trace);
            Compute();
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
        EXPECT_TRUE(form_.isVisible()) << "the program ended";
    }

private:
    QLineEdit& Box(const EntryBox& box) const { return Find<QLineEdit>(form_, box.name); }

    void ExpectWithinLimit(const EntryBox& box, const char* after) const {
        const QString text = Box(box).text();
        if (box.maxLength != kNoLimit) {
            EXPECT_LE(text.size(), box.maxLength)
                << box.name << " after " << after << ": \"" << Escaped(text) << "\"";
        }
    }

    QString WellTyped(const EntryBox& box) {
        return box.limit > 0 ? random_.Number(box.limit, box.maxLength, box.point)
                             : LocatorLike(random_);
    }

    QString RandomFor(const EntryBox& box, Way way) {
        if (random_.Chance(30)) {
            return WellTyped(box);
        }
        if (box.maxLength == kNoLimit && way != Way::Keys && way != Way::KeyClicks &&
            random_.Chance(2)) {
            // Past the 32767 characters a line edit takes by default.
            return random_.Text(33000);
        }
        const int room = box.maxLength == kNoLimit ? 8 : box.maxLength;
        return random_.Text(random_.Chance(10) ? random_.Pick(4 * room + 30)
                                               : random_.Pick(room + 3));
    }

    // Puts the cursor where the text goes: over all of the box's text, at its end, at its start,
    // or somewhere inside, as a click there puts it.
    void PlaceCursor(QLineEdit& box, bool careful) {
        switch (careful ? 0 : random_.Pick(4)) {
        case 0:
            QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
            break;
        case 1:
            QTest::keyClick(&box, Qt::Key_End);
            break;
        case 2:
            QTest::keyClick(&box, Qt::Key_Home);
            break;
        default:
            box.setCursorPosition(random_.Pick(static_cast<int>(box.text().size()) + 1));
        }
    }

    // Each character as the key event a keyboard or an input method sends for it, with now and
    // then an edit key between.
    void TypeKeys(QLineEdit& box, const QString& text, bool careful) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!careful && random_.Chance(10)) {
                const Keystroke& edit =
                    kEditKeys[random_.Pick(static_cast<int>(std::size(kEditKeys)))];
                QTest::keyClick(&box, edit.key, edit.modifiers);
            }
            QString character(text[i]);
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                character += text[++i];
            }
            const char16_t unit = character[0].unicode();
            const bool ascii = character.size() == 1 && unit >= 0x20 && unit < 0x7F;
            const Qt::Key key =
                ascii ? static_cast<Qt::Key>(QChar(unit).toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, &box, key, character, Qt::NoModifier);
        }
    }

    // A careful user replaces the box's text with one the box takes and makes no slips.
    void Feed(const EntryBox& design, bool careful) {
        QLineEdit& box = Box(design);
        box.setFocus();
        PlaceCursor(box, careful);
        const bool wasEmpty = box.text().isEmpty();
        const auto way = static_cast<Way>(random_.Pick(4));
        QString text = careful ? WellTyped(design) : RandomFor(design, way);
        switch (way) {
        case Way::Keys:
            TypeKeys(box, text, careful);
            break;
        case Way::KeyClicks:
            // Printable ASCII, which keyClicks types key by key as a keyboard does.
            text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() >= 0x7F; });
            QTest::keyClicks(&box, text);
            break;
        case Way::Clipboard:
            QApplication::clipboard()->setText(text);
            if (random_.Chance(50)) {
                QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
            }
            break;
        case Way::Insert:
            box.insert(text);
            break;
        }
        ExpectWithinLimit(design, NameOf(way));
        if (wasEmpty && way != Way::Keys) {
            // An empty box keeps the text up to its limit and refuses the rest.
            const QString kept = design.maxLength == kNoLimit ? text : text.left(design.maxLength);
            EXPECT_TRUE(box.text() == kept)
                << design.name << " " << NameOf(way) << " \"" << Escaped(text) << "\" holds \""
                << Escaped(box.text()) << "\"";
        }
    }

    void Compute() {
        const std::vector<QString> before = calculator_.outputs(form_);
        const Verdict verdict = calculator_.library(form_, before);
        MessageAnswer answer = MessageAnswer::Ok;
        if (verdict.message && verdict.message->buttons == ui::MessageButtons::RetryCancel) {
            answer = random_.Chance(50) ? MessageAnswer::Retry : MessageAnswer::Cancel;
        }
        guitest::MessageBoxScript script({answer});
        QTest::mouseClick(&Find<ui::CommandButton>(form_, calculator_.compute), Qt::LeftButton);

        for (const MessageBoxRequest& shown : script.Shown()) {
            EXPECT_TRUE(std::find(calculator_.messages.begin(), calculator_.messages.end(),
                                  shown) != calculator_.messages.end())
                << "not one of the screen's messages: " << testing::PrintToString(shown);
        }
        const std::vector<MessageBoxRequest> expected =
            verdict.message ? std::vector{*verdict.message} : std::vector<MessageBoxRequest>{};
        EXPECT_EQ(script.Shown(), expected);

        const std::vector<QString> after = calculator_.outputs(form_);
        if (verdict.outputs) {
            EXPECT_TRUE(after == *verdict.outputs)
                << "the screen shows " << Listed(after) << ", the library gives "
                << Listed(*verdict.outputs);
        } else {
            for (std::size_t i = 0; i < after.size(); ++i) {
                EXPECT_TRUE(after[i] == before[i] || after[i].isEmpty())
                    << "output " << i << " shows \"" << Escaped(after[i]) << "\", had \""
                    << Escaped(before[i]) << "\"";
            }
        }
        for (const EntryBox& box : calculator_.boxes) {
            ExpectWithinLimit(box, "the computation");
        }
    }

    ui::Form& form_;
    const Calculator calculator_;
    const guitest::RandomRun run_;
    RandomText random_;
};

TEST(RandomEntry, GpsScreen) {
    frmGPSCoord form{TheWindows()};
    RandomEntry(form, GpsCalculator()).Run();
}

TEST(RandomEntry, MapScreen) {
    frmMAPCoord form{TheWindows()};
    RandomEntry(form, MapCalculator()).Run();
}

TEST(RandomEntry, BearingScreen) {
    frmBearing form{TheWindows()};
    RandomEntry(form, BearingCalculator()).Run();
}

TEST(RandomEntry, StationLocationScreen) {
    frmStationLocation form{TheWindows()};
    RandomEntry(form, StationCalculator()).Run();
}

} // namespace
} // namespace tessera
