#include "core/localisation/OptionalTexts.h"

#include <stdexcept>

namespace tarvo {

namespace {
// Grouped by the feature that brought them; a language file adds them at the end of its Data
// section in the same groups. Every shipped language translates every row.
const std::vector<OptionalText> kOptionalTexts = {
    // Unsaved work, and characters a program file cannot hold.
    {"CharNotStored", "The character %s cannot be stored in a program file of this language."},
    {"PasteNotStored", "The text holds %s, which a program file of this language cannot store. Paste the text without such characters?"},
    {"SaveNotStored", "The program holds %s, which a program file of this language cannot store. Change it, then save again."},
    {"SaveChanges", "Save changes to %s?"},
    {"SaveButton", "Save"},
    {"DiscardButton", "Discard"},
    {"CancelButton", "Cancel"},
    {"RestoreProgram", "Tarvo did not end properly last time. Restore the unsaved program %s?"},
    {"RestoreButton", "Restore"},

    // Pause, single step and how often each line ran: a tool button's hint and its menu
    // item's caption share the text.
    {"PauseRun", "Pause / Continue"},
    {"OneStep", "One step"},
    {"LineCounts", "Line counts"},

    // The view, pictures of the field and help for every command.
    {"View", "&View"},
    {"ZoomIn", "Zoom &In"},
    {"ZoomOut", "Zoom &Out"},
    {"ActualSize", "&Actual Size"},
    {"SavePicture", "Save Picture..."},
    {"HelpRepeat", "The lines up to the closing line are carried out as many times as the number says."},
    {"HelpProcedure",
     "A procedure gives a name to a few lines, written outside the main block. Calling it by its name carries them "
     "out, as often as it is called."},
    {"HelpWhile", "The lines up to the closing line are carried out again and again, as long as the condition holds."},
    {"HelpIf",
     "When the condition holds, the line below it is carried out, otherwise the line below the else line. Each "
     "branch is a single line."},
    {"HelpConditions", "Conditions"},
    {"HelpAtEdge", "Tarvo stands at the edge, facing out: a step would leave the field."},
    {"HelpLineAhead", "the next point already has a line, or Tarvo stands at the edge."},
    {"HelpNot", "in front of a condition turns it around."},
    {"HelpComments", "Comments"},
    {"HelpCommentText",
     "A line that starts with // is a note for people: Tarvo passes over it. A line that starts with * switches the "
     "moves off until the next such line."},
    {"HelpProcedureName", "DASH"},
    {"HelpNote", "my first program"},

    // The program follows the language.
    {"NameIsKeyword", "The procedure name %s is a command word of this language, so the program keeps its old words."},

    // The class report of the headless runner: the page's headings, outcomes and directions.
    {"ReportTitle", "Tarvo class report"},
    {"ReportNotMatching", "%s of %s programs do not match the reference %s. They are listed first."},
    {"ReportNotFinished", "%s of %s programs did not finish. They are listed first."},
    {"ReportDirections", "Click a drawing to see the whole field. Open Program text to read what the pupil wrote."},
    {"ReportProgram", "Program"},
    {"ReportOutcome", "Outcome"},
    {"ReportMessage", "Message"},
    {"ReportWhy", "What to look at"},
    {"ReportEnd", "End"},
    {"ReportCommands", "Commands carried out"},
    {"ReportMatches", "Matches"},
    {"ReportDrawing", "Drawing"},
    {"ReportReference", "Reference"},
    {"ReportText", "Program text"},
    {"ReportYes", "yes"},
    {"ReportNo", "no"},
    {"ReportFinished", "finished"},
    {"ReportCrashed", "crashed off the field"},
    {"ReportStopped", "stopped"},
    {"ReportError", "run error"},
    {"ReportRejected", "rejected by the check"},
    {"ReportNestingLimit", "cut short by the nesting limit"},
    {"ReportUnreadable", "cannot be read"},
    {"ReportNoEndCommands", "no end after %s commands"},
    {"ReportNoEndSeconds", "no end after %s seconds"},
    {"ReportDiffers", "Differs from the reference in: %s"},
    {"ReportDrawingDiffers", "the drawing"},
    {"ReportEndPointDiffers", "the end point"},
    {"ReportHeadingDiffers", "the heading"},
    {"ReportLine", "Line %s:"},
    {"ReportEast", "East"},
    {"ReportNorth", "North"},
    {"ReportWest", "West"},
    {"ReportSouth", "South"},
    {"ReportDrawingOf", "drawing of %s"},
    {"ReportReferenceDrawing", "drawing of the reference"},

    // The words the toolkit gave: the file errors, the file dialogs' kinds of file and the
    // question before a file is replaced (the toolkit's own words come from its translations).
    {"CannotOpenFile", "Cannot open file %s"},
    {"TextTooLarge", "Text exceeds memo capacity"},
    {"CannotCreateFile", "Cannot create file %s"},
    {"StreamWriteError", "Stream write error"},
    {"ProgramFiles", "Tarvo Files"},
    {"AllFiles", "All Files"},
    {"PngPictures", "PNG Pictures"},
    {"SvgPictures", "SVG Pictures"},
    {"ReplaceFile", "%s already exists. Do you want to replace it?"},

    // Saving straight back, and undoing from the Edit menu.
    {"SaveAs", "Save &As..."},
    {"Undo", "&Undo"},
    {"Redo", "&Redo"},

    // Stepping back through a run: the timeline under the field.
    {"StepBack", "Step back"},
    {"TimelineCommand", "Command %s of %s"},

    // A check that says why, and a program written in another language's words.
    {"WordNotUnderstood", "Tarvo does not understand the word %s on line %s."},
    {"BlockNotClosed", "The block that starts on line %s has no closing line: end it with the line %s."},
    {"OtherLanguageProgram", "This program is written in the words of %s. Rewrite it in the words of this language, or switch Tarvo to %s?"},
    {"RewriteButton", "Rewrite"},
    {"SwitchButton", "Switch"},
    {"LeaveButton", "Leave it"},

    // Tasks: how close a run came to the drawing a task asks for.
    {"TaskSolved", "Solved!"},
    {"TaskMissingOne", "1 line missing"},
    {"TaskMissing", "%d lines missing"},
    {"TaskExtraOne", "1 line too many"},
    {"TaskExtra", "%d lines too many"},
    {"TaskDrawingRight", "the drawing is right"},
    {"TaskEndRight", "the end point is right"},
    {"TaskEndWrong", "the end point is wrong"},
    {"TaskHeadingRight", "Tarvo faces the right way"},
    {"TaskHeadingWrong", "Tarvo faces the wrong way"},
    {"TaskTooManyLines", "your program has %d lines; this task asks for at most %d"},
    {"TaskTooManyCommands", "Tarvo carried out %d commands; this task allows at most %d"},

    // Tasks saved from the window, and checked in the class report.
    {"ReportNotSolved", "%s of %s programs do not solve the task %s. They are listed first."},
    {"ReportTaskLegend", "Beside each drawing, the task's drawing in grey: lines missing from the pupil's drawing dashed in red, lines drawn beyond it solid in blue."},
    {"ReportSolved", "Solved"},
    {"ReportTaskVerdict", "Verdict"},
    {"ReportTarget", "Task and difference"},
    {"ReportDifferenceOf", "task and difference for %s"},
    {"SaveAsTask", "Save as &Task..."},
    {"SaveAsTaskTitle", "Save as Task"},
    {"SaveAsTaskName", "&Title:"},
    {"SaveAsTaskText", "T&ext:"},
    {"SaveAsTaskKind", "&Kind:"},
    {"SaveAsTaskDraw", "draw: the pupil writes a program that draws it"},
    {"SaveAsTaskPredict", "predict: the pupil foresees what this program draws"},
    {"SaveAsTaskMaxLines", "At most this many program &lines:"},
    {"SaveAsTaskMaxCommands", "At most this many &commands carried out:"},
    {"SaveAsTaskNoLimit", "no limit"},
    {"SaveAsTaskEnd", "The &end point is part of the target"},
    {"SaveAsTaskHeading", "The &heading at the end is part of the target"},
    {"SaveAsTaskFilter", "Tarvo tasks (*.tvt)"},
    {"SaveAsTaskCannotWrite", "Cannot save the task %s"},

    // Tasks in the window: opening one, its panel beside the field, the lesson it belongs to.
    {"OpenTask", "Open &Task..."},
    {"CloseTask", "&Close Task"},
    {"TaskFiles", "Tarvo tasks"},
    {"TaskOfLesson", "Task %d of %d"},
    {"TaskPrevious", "< Previous"},
    {"TaskNext", "Next >"},
    {"TaskDone", "solved"},
    {"TaskCounts", "%d lines, %d commands"},

    // Screen readers: names of the controls that show no words, the field read out, why a
    // move crashed, the line a halted run is at, and the line counts.
    {"ProgramName", "Program"},
    {"FieldName", "Field"},
    {"TimelineName", "Run timeline"},
    {"FieldWalker", "Tarvo at column %s, row %s, facing %s"},
    {"FieldEast", "east"},
    {"FieldNorth", "north"},
    {"FieldWest", "west"},
    {"FieldSouth", "south"},
    {"FieldNoPoints", "no points marked"},
    {"FieldOnePoint", "1 point marked"},
    {"FieldPoints", "%s points marked"},
    {"FieldLastLine", "the last step drew a line from %s to %s"},
    {"CrashWhy", "The step would leave the field."},
    {"MarkedLine", "Line %s: %s"},
    {"LineCountOf", "Line %s: %s commands carried out"},

    // Predict tasks: the prediction drawn on the field before the run, and how it agreed.
    {"PredictFirst", "Draw your prediction first: click between two grid points, or press Shift and an arrow key on the field."},
    {"PredictClear", "Clear prediction"},
    {"PredictRight", "Your prediction was right!"},
    {"PredictHad", "Your prediction had %d of %d lines"},
    {"PredictNotDrawnOne", "1 line you drew was not drawn"},
    {"PredictNotDrawn", "%d lines you drew were not drawn"},
};
}  // namespace

const std::vector<OptionalText>& OptionalTexts() { return kOptionalTexts; }

const OptionalText& FindOptionalText(std::string_view key) {
    for (const OptionalText& row : kOptionalTexts)
        if (key == row.key) return row;
    throw std::logic_error("no optional language text is called " + std::string(key));
}

}  // namespace tarvo
