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

void ProjectModel::copyObjects(const ProjectModel& other)
{
    envelope.Um = other.envelope.Um;
    envelope.ProjectEnvelope.CopyOf(other.envelope.ProjectEnvelope);
    envelope.ProjectAttachedSpace = other.envelope.ProjectAttachedSpace;
    envelope.omgivning = other.envelope.omgivning;
    // The simple input's facades are built from the building values, never shared.
    if (other.envelope.SimpleFacades)
        envelope.renewSimpleFacades(building);
    else
        envelope.SimpleFacades.reset();
}

}  // namespace kr7
