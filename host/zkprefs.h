// The host's preference record: settings the host keeps in memory rather than in system
// variables. Callers read and write its fields in place.
#pragma once

struct ZkPreferences {
    short nAutoSnapMarkerSize;   // half-width of the object snap marker, 0 to 20
    bool bDynInputShowZField;    // pointer input shows a Z field in 3D
};

extern ZkPreferences prefs;
