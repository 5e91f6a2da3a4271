// The Qt GUI layer that talvoren-cli starts for the exports with pictures (the report page and
// the Word report), on the offscreen platform: no display needed.
#pragma once

#include <memory>

class QGuiApplication;

// Starts Qt's GUI layer (fonts need it) on the offscreen platform unless the environment names
// another; keep it while pictures are drawn. Null when it already runs.
std::unique_ptr<QGuiApplication> StartPictures();
