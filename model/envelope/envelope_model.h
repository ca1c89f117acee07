// The envelope objects of one open project, held together so that the project model owns them and
// hands them to the calculation and the windows: the average U-value record, the envelope aggregate,
// the attached unheated space, the surroundings and the facades of the simple input. The material
// library and the layered construction are program-wide and live with the application object.
#pragma once

#include "model/envelope/building_sheild.h"
#include "model/envelope/external_building_part.h"
#include "model/envelope/omgivning.h"
#include "model/envelope/simple_facades.h"
#include "model/envelope/um_class.h"

#include <memory>

namespace kr7::envelope {

struct ProjectEnvelopeModel {
    explicit ProjectEnvelopeModel(const Texts* texts = nullptr) : Um(texts), texts(texts) {}

    UmClass Um;
    BuildingSheild_Class ProjectEnvelope;
    ExternalBuildingPart ProjectAttachedSpace;
    Omgivning omgivning;
    std::unique_ptr<Walls_Class> SimpleFacades;
    // The language texts of the facades' names (none: Swedish names); they must outlive the model.
    const Texts* texts = nullptr;

    // A new project: a fresh attached space and surroundings (angle 0) and a ground record of its own;
    // the rest of the envelope aggregate stays. The ground record left by the project before would be
    // the new project's ground in the ground windows (its slab, basement and floor heating), while the
    // calculation reads the new project's values: a value typed back to the old one would be lost.
    void newProject()
    {
        ProjectAttachedSpace = ExternalBuildingPart();
        omgivning = Omgivning();
        ProjectEnvelope.Base = BaseOfBuilding_Class();
    }
    // After a project was read or set up: the simple input's facades anew from the building values.
    void renewSimpleFacades(const BuildingValues& building)
    {
        SimpleFacades = std::make_unique<Walls_Class>(building, texts);
    }
};

}  // namespace kr7::envelope
