#include "truetype_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>

namespace mv::mvf {

struct TrueTypeFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    f64 scale = 0.0;     // font units to file units
    f64 baseline = 0.0;  // file units below the line's origin
    f64 tolerance = 0.0;

    ~Face() {
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }

    FT_UInt Index(u32 code) const { return code == 0 ? 0 : FT_Get_Char_Index(face, code); }

    void Load(u32 code) const {
        if (FT_Load_Glyph(face, Index(code), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) {
            throw std::runtime_error("cannot load the glyph of character " + std::to_string(code));
        }
    }
};

namespace {

// Collects flattened contours while FreeType walks an outline.
struct Flattener {
    f64 scale;
    f64 baseline;
    f64 tolerance;  // file units
    Polygons contours;
    f64 x = 0.0, y = 0.0;  // the pen, font units

    void Add(f64 fx, f64 fy) {
        contours.back().push_back(ClipperLib::IntPoint(
            static_cast<ClipperLib::cInt>(std::lround(fx * scale * kSubUnits)),
            static_cast<ClipperLib::cInt>(std::lround((baseline - fy * scale) * kSubUnits))));
        x = fx;
        y = fy;
    }

    // Pieces enough that the chords stay within the tolerance of a curve whose second
    // difference is `bend` (font units): bend / (4 n^2) for quadratics, x 3 for cubics.
    int Pieces(f64 bend, f64 factor) const {
        const f64 error = bend * scale * factor / tolerance;
        return std::max(1, static_cast<int>(std::ceil(std::sqrt(error))));
    }

    static int MoveTo(const FT_Vector* to, void* self) {
        auto* f = static_cast<Flattener*>(self);
        f->contours.emplace_back();
        f->Add(static_cast<f64>(to->x), static_cast<f64>(to->y));
        return 0;
    }
    static int LineTo(const FT_Vector* to, void* self) {
        static_cast<Flattener*>(self)->Add(static_cast<f64>(to->x), static_cast<f64>(to->y));
        return 0;
    }
    static int ConicTo(const FT_Vector* c, const FT_Vector* to, void* self) {
        auto* f = static_cast<Flattener*>(self);
        const f64 x0 = f->x, y0 = f->y;
        const f64 bend = std::hypot(x0 - 2.0 * c->x + to->x, y0 - 2.0 * c->y + to->y);
        const int n = f->Pieces(bend, 0.25);
        for (int i = 1; i <= n; ++i) {
            const f64 t = static_cast<f64>(i) / n, u = 1.0 - t;
            f->Add(u * u * x0 + 2 * u * t * c->x + t * t * to->x,
                   u * u * y0 + 2 * u * t * c->y + t * t * to->y);
        }
        return 0;
    }
    static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* self) {
        auto* f = static_cast<Flattener*>(self);
        const f64 x0 = f->x, y0 = f->y;
        const f64 bend =
            std::max(std::hypot(x0 - 2.0 * c1->x + c2->x, y0 - 2.0 * c1->y + c2->y),
                     std::hypot(c1->x - 2.0 * c2->x + to->x, c1->y - 2.0 * c2->y + to->y));
        const int n = f->Pieces(bend, 0.75);
        for (int i = 1; i <= n; ++i) {
            const f64 t = static_cast<f64>(i) / n, u = 1.0 - t;
            f->Add(
                u * u * u * x0 + 3 * u * u * t * c1->x + 3 * u * t * t * c2->x + t * t * t * to->x,
                u * u * u * y0 + 3 * u * u * t * c1->y + 3 * u * t * t * c2->y + t * t * t * to->y);
        }
        return 0;
    }
};

}  // namespace

TrueTypeFont::TrueTypeFont(const std::filesystem::path& file, f64 tolerance)
    : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) != 0 ||
        FT_New_Face(face_->library, file.c_str(), 0, &face_->face) != 0) {
        throw std::runtime_error("cannot read the TrueType file " + file.string());
    }
    const FT_Face face = face_->face;
    const f64 line = static_cast<f64>(face->ascender) - face->descender;
    face_->scale = 256.0 / line;
    face_->baseline = 128.0 + Ascent();
    face_->tolerance = tolerance;
}

TrueTypeFont::~TrueTypeFont() = default;

i32 TrueTypeFont::Ascent() const {
    return static_cast<i32>(std::lround(face_->face->ascender * face_->scale));
}

i32 TrueTypeFont::InternalLeading() const {
    const FT_Face face = face_->face;
    const f64 line = static_cast<f64>(face->ascender) - face->descender;
    return static_cast<i32>(std::lround((line - face->units_per_EM) * face_->scale));
}

bool TrueTypeFont::HasCharacter(u32 code) const {
    return face_->Index(code) != 0;
}

Polygons TrueTypeFont::Outline(u32 code) const {
    face_->Load(code);
    FT_Outline_Funcs funcs{};
    funcs.move_to = &Flattener::MoveTo;
    funcs.line_to = &Flattener::LineTo;
    funcs.conic_to = &Flattener::ConicTo;
    funcs.cubic_to = &Flattener::CubicTo;
    Flattener flattener{face_->scale, face_->baseline, face_->tolerance, {}};
    if (FT_Outline_Decompose(&face_->face->glyph->outline, &funcs, &flattener) != 0) {
        throw std::runtime_error("cannot walk the outline of character " + std::to_string(code));
    }
    return Normalise(flattener.contours);
}

i16 TrueTypeFont::Advance(u32 code) const {
    face_->Load(code);
    return static_cast<i16>(std::lround(face_->face->glyph->advance.x * face_->scale));
}

}  // namespace mv::mvf
