#pragma once

#include "platform/draw/device_context.h"

namespace mv::platform {

// Keeps what a widget's painting changes in a device context and puts it back when it goes;
// meanwhile pens draw over what is there (the copy raster operation).
class SavedDrawingState {
public:
    explicit SavedDrawingState(DeviceContext& dc)
        : dc_(dc),
          pen_(dc.SelectedPen()),
          brush_(dc.SelectedBrush()),
          font_(dc.SelectedFont()),
          text_(dc.TextColour()),
          mode_(dc.Background()),
          op_(dc.SetRasterOperation(RasterOp::kCopyPen)) {}
    ~SavedDrawingState() {
        dc_.SelectPen(pen_);
        dc_.SelectBrush(brush_);
        dc_.SelectFont(font_);
        dc_.SetTextColour(text_);
        dc_.SetBackgroundMode(mode_);
        dc_.SetRasterOperation(op_);
    }
    SavedDrawingState(const SavedDrawingState&) = delete;
    SavedDrawingState& operator=(const SavedDrawingState&) = delete;

private:
    DeviceContext& dc_;
    Pen pen_;
    Brush brush_;
    Font font_;
    ColourRef text_;
    BackgroundMode mode_;
    RasterOp op_;
};

}  // namespace mv::platform
