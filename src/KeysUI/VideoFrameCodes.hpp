#pragma once
// The camera half of the scanner's decoding: the QR codes in one video frame,
// read from its luminance plane where the frame has one, else from the frame
// converted to an image. Safe from any thread; the frame is only read.
#include <QVideoFrame>

#include <string>
#include <vector>

namespace tolva::KeysUI {

std::vector<std::string> readCodes(QVideoFrame frame);

}  // namespace tolva::KeysUI
