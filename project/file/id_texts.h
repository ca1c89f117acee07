// The eleven identification texts of a project (commission number, project, customer, customer's and our
// reference, description, date, ID1 to ID4) and the names of their fields.
#pragma once

#include <QString>

namespace kr7 {

class ProjectModel;
class Texts;

// The default name of identification field k (0..10): language texts 832, 833, 2476, 835, 836, 983 and
// 2475, then "ID1" to "ID4".
QString IdFieldName(int k, const Texts& texts);

// Projects saved by earlier versions hold, in every field the user never filled in, the name of the
// field itself ("Uppdrag nr", "Kunder"), which the printed header and the reports would show as the
// project's commission number, customer and so on. Such a text, the field's name in the language in
// force or in either language those versions gave, is no text of the project: it becomes empty.
void ClearFieldNamesFromIdTexts(ProjectModel& model, const Texts& texts);

}  // namespace kr7
