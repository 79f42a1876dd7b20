// File > Save as Task... in the real window: the drawing on the field becomes the task's
// target, the start of the last run its start, and the file reads back as the same task.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "core/program/Task.h"
#include "desktop/common/Text.h"
#include "tests/desktop/EditingFixture.h"

namespace tarvo::testing {
namespace {

// The teacher's answers in the dialog.
struct Answers {
    QString title, text;
    int kind = 0;  // 0 draw, 1 predict
    int maxLines = 0, maxCommands = 0;
    bool end = false, heading = false;
};

class SaveAsTaskTest : public ProgramFilesTest {
protected:
    // A corner run twice: the second run starts where the first ended, at 1,1 facing South,
    // and the field keeps the lines of both.
    void DrawTwice() {
        Type({"[", "STEP", "ROTATE", "STEP", "]"});
        Save(Path("corner.trv"));
        session.run.Speed = 20;
        for (int run = 0; run < 2; ++run) Click("ToolButton1");
        ASSERT_EQ(pupil.boxes, (QStringList{"Program finished.", "Program finished."}));
        pupil.boxes.clear();
    }

    // Fills the dialog in by its controls' names; a null title is Cancel.
    void Answer(const Answers& a) {
        pupil.Then([this, a](QWidget* window) {
            ASSERT_EQ(window->objectName(), QStringLiteral("SaveAsTaskDialog1"));
            auto* buttons = Control<QDialogButtonBox>(*window, "TaskButtons");
            if (a.title.isNull()) return buttons->button(QDialogButtonBox::Cancel)->click();
            auto* title = Control<QLineEdit>(*window, "TaskTitleEdit");
            accessibleTitle = title->accessibleName();
            title->setText(a.title);
            Control<QPlainTextEdit>(*window, "TaskTextEdit")->setPlainText(a.text);
            Control<QComboBox>(*window, "TaskKindBox")->setCurrentIndex(a.kind);
            Control<QSpinBox>(*window, "TaskMaxLinesBox")->setValue(a.maxLines);
            Control<QSpinBox>(*window, "TaskMaxCommandsBox")->setValue(a.maxCommands);
            Control<QCheckBox>(*window, "TaskEndBox")->setChecked(a.end);
            Control<QCheckBox>(*window, "TaskHeadingBox")->setChecked(a.heading);
            buttons->button(QDialogButtonBox::Ok)->click();
        });
    }
    // The file dialog, noting where it opened; a null name is Cancel.
    void ChooseFile(const QString& name) {
        pupil.Then([this, name](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr) << "expected a file dialog";
            openedIn = dialog->directory().absolutePath();
            if (name.isNull()) return dialog->reject();
            TypeFileName(dialog, Path(name));
        });
    }
    void SaveAsTask() {
        Trigger("SalvareSarcina1");
        EXPECT_TRUE(pupil.Done());
    }
    Task ReadBack(const QString& name) {
        const TaskReading reading = ReadTaskFile(PathBytes(Path(name)));
        EXPECT_TRUE(reading.problems.empty()) << reading.problems.front();
        return reading.task.value_or(Task{});
    }

    QString accessibleTitle, openedIn;
};

TEST_F(SaveAsTaskTest, TheDrawingBecomesTheTargetFromTheStartOfTheLastRun) {
    DrawTwice();
    Answer({"Corner", "Draw two corners.\nOne after the other.\n\n", 0, 5, 0, true, true});
    ChooseFile("corners");
    SaveAsTask();
    EXPECT_EQ(openedIn, QDir(files.path()).absolutePath()) << "beside the program";
    EXPECT_EQ(accessibleTitle, QStringLiteral("Title:"));

    const Task task = ReadBack("corners.tvt");
    SegmentSet drawn;
    drawn.Add(0, 0, 1, 0);
    drawn.Add(1, 0, 1, 1);
    drawn.Add(1, 1, 1, 2);
    drawn.Add(1, 2, 0, 2);
    EXPECT_TRUE(task.target == drawn);
    EXPECT_TRUE(task.target == session.field.Segments());
    EXPECT_EQ(task.start.X, 1);
    EXPECT_EQ(task.start.Y, 1);
    EXPECT_EQ(task.start.Heading, South);
    ASSERT_TRUE(task.end.has_value());
    EXPECT_EQ(task.end->x, 0);
    EXPECT_EQ(task.end->y, 2);
    EXPECT_EQ(task.end->heading, std::optional<int>(West));
    EXPECT_EQ(task.kind, TaskKind::Draw);
    EXPECT_EQ(task.title, "Corner");
    EXPECT_EQ(task.text, (std::vector<std::string>{"Draw two corners.", "One after the other."}));
    EXPECT_EQ(task.maxLines, std::optional<int>(5));
    EXPECT_FALSE(task.maxCommands.has_value());
    EXPECT_TRUE(task.program.empty()) << "the teacher's program is not the pupil's to see";
    EXPECT_FALSE(task.language.empty());
    // What the window wrote is what the task file's writer makes of the task read back.
    EXPECT_EQ(Bytes(Path("corners.tvt")).toStdString(), WriteTaskText(task));
}

// A predict task is its program: the pupil reads it and foresees its drawing.
TEST_F(SaveAsTaskTest, APredictTaskKeepsTheProgramAndTheHeadingNeedsTheEndPoint) {
    DrawTwice();
    Answer({"Guess", "", 1, 0, 40, false, true});
    ChooseFile("guess.tvt");
    SaveAsTask();
    const Task task = ReadBack("guess.tvt");
    EXPECT_EQ(task.kind, TaskKind::Predict);
    EXPECT_EQ(task.program, (std::vector<std::string>{"[", "STEP", "ROTATE", "STEP", "]"}));
    EXPECT_EQ(task.maxCommands, std::optional<std::uint64_t>(40));
    EXPECT_FALSE(task.maxLines.has_value());
    EXPECT_FALSE(task.end.has_value()) << "a heading alone is not asked for";
    EXPECT_TRUE(task.text.empty());
}

TEST_F(SaveAsTaskTest, CancelInEitherDialogWritesNothing) {
    DrawTwice();
    Answer({});
    SaveAsTask();
    Answer({"Corner", "", 0, 0, 0, false, false});
    ChooseFile(QString());
    SaveAsTask();
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList{"corner.trv"});
    EXPECT_TRUE(pupil.boxes.isEmpty());
}

// New Field forgets the runs: a drawing made by hand starts from the reset place.
TEST_F(SaveAsTaskTest, AfterANewFieldTheStartIsTheResetPlace) {
    DrawTwice();
    Trigger("FereastraNoua1");
    Click("ToolButton5");   // by hand
    Click("SpeedButton1");  // a step
    Answer({"By hand", "", 0, 0, 0, false, false});
    ChooseFile("hand.tvt");
    SaveAsTask();
    const Task task = ReadBack("hand.tvt");
    SegmentSet step;
    step.Add(0, 0, 1, 0);
    EXPECT_TRUE(task.target == step);
    EXPECT_EQ(task.start.X, 0);
    EXPECT_EQ(task.start.Y, 0);
    EXPECT_EQ(task.start.Heading, East);
}

// With nothing drawn the task can only ask for the end point: OK waits for it, since a task
// that asks for nothing is a file no reader takes.
TEST_F(SaveAsTaskTest, WithoutADrawingTheEndPointIsAskedFor) {
    bool okAtFirst = true;
    pupil.Then([&](QWidget* window) {
        auto* ok = Control<QDialogButtonBox>(*window, "TaskButtons")->button(QDialogButtonBox::Ok);
        okAtFirst = ok->isEnabled();
        Control<QLineEdit>(*window, "TaskTitleEdit")->setText(QStringLiteral("Stay"));
        Control<QCheckBox>(*window, "TaskEndBox")->setChecked(true);
        ok->click();
    });
    ChooseFile("stay.tvt");
    SaveAsTask();
    EXPECT_FALSE(okAtFirst);
    const Task task = ReadBack("stay.tvt");
    EXPECT_TRUE(task.target.Empty());
    ASSERT_TRUE(task.end.has_value());
    EXPECT_EQ(task.end->x, 0);
    EXPECT_EQ(task.end->y, 0);
}

// On a projector at 2x the dialog still shows every word of its choices and five lines of
// the task's text: the window grows with its enlarged controls, not only to their minimum.
TEST_F(SaveAsTaskTest, AtTwiceTheSizeNothingIsCutShort) {
    Trigger("Marire1");
    ASSERT_EQ(form->Zoom(), 2);
    pupil.Then([](QWidget* window) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->inherits("QPlainTextEdit") || control->inherits("QLineEdit")) continue;
            EXPECT_GE(control->width(), control->sizeHint().width())
                << control->metaObject()->className() << " " << control->objectName().toStdString();
        }
        auto* text = Control<QPlainTextEdit>(*window, "TaskTextEdit");
        EXPECT_GE(text->height(), 5 * text->fontMetrics().lineSpacing());
        Control<QDialogButtonBox>(*window, "TaskButtons")->button(QDialogButtonBox::Cancel)->click();
    });
    SaveAsTask();
}

}  // namespace
}  // namespace tarvo::testing
