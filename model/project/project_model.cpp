/*
 * Copies a project in two steps and derives the cooling flags of the room types. The copy
 * constructor and the assignment both let ProjectData take over the plain members, then call
 * copyObjects for the envelope, which sits outside that base. RestoreCoolDispFlags stands apart
 * and works on the load tables alone.
 */
#include "model/project/project_model.h"

namespace kr7 {

ProjectModel::ProjectModel(const Texts* texts) : envelope(texts)
{
    heatProduction.setUnitTexts(texts, {});
}

ProjectModel::ProjectModel(const ProjectModel& other) : ProjectData(other), envelope(nullptr)
{
    copyObjects(other);
}

ProjectModel& ProjectModel::operator=(const ProjectModel& other)
{
    if (this != &other) {
        ProjectData::operator=(other);
        copyObjects(other);
    }
    return *this;
}

// This object's building must be copied first, because the new simple facades are made from it and
// not from the other model's.
void ProjectModel::copyObjects(const ProjectModel& other)
{
    envelope.Um = other.envelope.Um;
    envelope.ProjectEnvelope.CopyOf(other.envelope.ProjectEnvelope);
    envelope.ProjectAttachedSpace = other.envelope.ProjectAttachedSpace;
    envelope.omgivning = other.envelope.omgivning;
    envelope.texts = other.envelope.texts;
    // The simple input's facades are built from the building values, never shared.
    if (other.envelope.SimpleFacades)
        envelope.renewSimpleFacades(building);
    else
        envelope.SimpleFacades.reset();
}

void RestoreCoolDispFlags(ProjectLoads& lv)
{
    for (int I = 0; I <= 100; ++I) {
        CoolDispFlags flags;
        for (int d = 1; d <= 2; ++d)
            for (int j = -2; j <= 0; ++j)
                for (int p = 1; p <= 2; ++p) {
                    // Summer 0 and winter 5 set both flags; 4 in both periods sets Active alone.
                    const float summer = lv.Lv_Load(d, j, p, 1, I);
                    const float winter = lv.Lv_Load(d, j, p, 2, I);
                    if (summer != 0.0f || winter != 0.0f)
                        flags.Active = 1;
                    if (summer != winter)
                        flags.Different_in_Year = 1;
                }
        if (flags.Active == 0)
            flags.Different_in_Year = 0;
        lv.Ll_CoolDisp(I) = flags;
    }
}

}  // namespace kr7
