// The construction page of a printout: the building envelope by facade and roof (areas, heaviness,
// U-values, windows, shading flags, factors and break temperatures, doors), two blocks of building data
// and, when a facade has external shading, a framed block with the shading settings.
#pragma once

namespace kr7 {

class PrintEngine;
class ProjectModel;
struct SheetHeaderSource;

// Draws the page under its sheet header on the current page; it neither starts nor ends a page. An error
// of its own is shown ("PRINTOUT CONSTRUCTION") and ends the page where it is.
void PrintoutConstruction(PrintEngine& engine, const SheetHeaderSource& header, const ProjectModel& project);

}  // namespace kr7
