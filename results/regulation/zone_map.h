// The map of the regulation's climate zones: the outline of Sweden with every place of the built-in
// place table marked in the colour of its zone under the chosen division (two zones of the 2006 rules,
// three of editions 16 to 21, four from edition 22), in the colours of the window's zone options.
#pragma once

#include "model/climate/map_outlines.h"

#include <QWidget>

#include <vector>

namespace kr7 {

class ZoneMap : public QWidget {
public:
    explicit ZoneMap(QWidget* parent = nullptr);

    // The outline rings of the map (the country of the division and, for the Estonian entry, Estonia).
    void setOutlines(std::vector<MapOutline> rings);
    // 2, 3 or 4 zones of the Swedish divisions; 0 shows Estonia without zones.
    void setDivision(int zones);
    int division() const { return zones_; }

    // The zone option (0 the southernmost) of a place's four-zone number under a division.
    static int OptionOf(int zone4, int zones);
    // The colour index of a zone option under a division (the index BBRCOLOR takes).
    static int ColourOf(int option, int zones);

    QSize sizeHint() const override { return {150, 230}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<MapOutline> rings_;
    int zones_ = 4;
};

}  // namespace kr7
