#pragma once

#include <QString>

// What a played album remembers of its own (the tutorial's state) is kept in the per-user store,
// beside the registry file: the album writes nothing into its folder. One INI file per album,
// named after the album's folder, made with its folder at the first call.
QString albumStateFile(const QString& albumFolder);
