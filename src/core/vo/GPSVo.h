#pragma once

#include <QJsonObject>

namespace oru::core {

/// One position fix, in degrees.
struct GPSVo {
    QJsonObject getJsonObject() const { return {{"longitude", longitude}, {"latitude", latitude}}; }

    double longitude = 0;
    double latitude = 0;
};

}
