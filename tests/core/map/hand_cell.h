#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "platform/int_types.h"

namespace mv::test {

// A small cell whose bytes are laid out here field by field from the cell format's tables, not by
// the cell writer, so that a fault shared by the writer and the reader cannot hide. Its fields
// are the values written; a test changes one to break the cell in one place.
//
// Contents: one double (2.5), the text "Main", bytes {7, 9}; point 1 = (10, 20); line 1 with
// points (0, 0), (100, 50), (40, -10); line 2 with points (40, -10), (130, -20); area 1 = line 1;
// area 2 = lines 1 and 2 (min x and max y on line 1, min y and max x on line 2); list 1 =
// {area 1, line 1}; object 0 (class 1651: name "Main", lower scale limit 5000, double 2.5),
// object 1 (class 1652: bytes at offset 1); features: 1 = object 1 on point 1, 2 = object 2 on
// line 1, 3 = no object on area 1, 4 = object 1 on list 1.
struct HandCell {
    u32 bodySize = 240;  // worked out by hand from the format's formula
    u16 magic = 0x6274;
    u16 version = 0x0100;
    i16 formatCode = 337;
    u32 textUnits = 5;
    std::u16string text = std::u16string(u"Main") + char16_t{0};
    u8 projection = 1;
    f64 scale = 10000.0;
    f64 unitFactor = 100.0;
    f64 trueScaleLatitude = 0.8;
    f64 boundX2 = 1000.0;
    u8 lineExtremes0 = 0x02;  // min x at position 0, min y at 2
    u8 lineExtremes1 = 0x11;  // max x and max y at position 1
    u32 areaReference = (1 << 8) | 2;
    u32 area2Count = 2;
    u8 area2Extremes0 = 0x01;  // min x at position 0 (line 1), min y at 1 (line 2)
    u8 area2Extremes1 = 0x10;  // max x at position 1 (line 2), max y at 0 (line 1)
    u32 listCount = 2;
    u32 listReferenceToArea = (1 << 8) | 4;
    u32 listReferenceToLine = (1 << 8) | 2;
    u32 nameTextIndex = 0;
    u32 doubleIndex = 0;
    u8 byteAttributeType = 102;
    u32 byteOffset = 1;
    u32 featureObject2 = 2;
    u32 featureReference1 = (1 << 8) | 1;
    u32 featureReference2 = (1 << 8) | 2;
    u32 featureReference3 = (1 << 8) | 4;
    u32 featureReference4 = (1 << 8) | 8;

    std::vector<u8> Bytes() const {
        std::vector<u8> out;
        const auto u8s = [&](std::initializer_list<u8> bytes) { out.insert(out.end(), bytes); };
        const auto u16le = [&](u32 v) { u8s({u8(v), u8(v >> 8)}); };
        const auto u24le = [&](u32 v) { u8s({u8(v), u8(v >> 8), u8(v >> 16)}); };
        const auto u32le = [&](u32 v) { u8s({u8(v), u8(v >> 8), u8(v >> 16), u8(v >> 24)}); };
        const auto f64le = [&](f64 v) {
            const u64 bits = std::bit_cast<u64>(v);
            u32le(static_cast<u32>(bits));
            u32le(static_cast<u32>(bits >> 32));
        };
        const auto maskedF64 = [&](f64 v) {
            const u64 bits = std::bit_cast<u64>(v);
            u32le(static_cast<u32>(bits) ^ bodySize);
            u32le(static_cast<u32>(bits >> 32) ^ bodySize);
        };
        const u32 s = bodySize;

        // Header: magic, version, a u32 and a 32-byte text nobody reads, format code, a word.
        u16le(magic);
        u16le(version);
        u32le(0xDEADBEEF);
        for (int i = 0; i < 32; ++i)
            out.push_back(static_cast<u8>('a' + i % 26));
        u16le(static_cast<u16>(formatCode));
        u16le(0x1234);

        for (u8 i = 0; i < 16; ++i)
            out.push_back(static_cast<u8>(0xA0 + i));  // leading bytes
        u24le(s ^ 337);
        u24le(1 ^ s);  // one double
        f64le(2.5);
        u32le(textUnits ^ s);
        for (char16_t unit : text)
            u16le(unit);
        u24le(2 ^ s);  // two bytes
        u8s({7, 9});
        u32le(0x00343857 ^ s);  // "W84" and a zero byte, masked as one u32
        u8s({0, 0});
        maskedF64(0.8);   // origin latitude
        maskedF64(0.16);  // second parameter
        maskedF64(scale);
        out.push_back(projection);
        maskedF64(trueScaleLatitude);
        maskedF64(unitFactor);
        maskedF64(0.0);
        maskedF64(0.0);
        maskedF64(boundX2);
        maskedF64(1000.0);

        u24le(2 ^ s);  // points: entry 0 implied, then point 1
        u32le(10);
        u32le(20);

        u24le(3 ^ s);  // lines: line 1 of three 8-byte points and a 2-byte extreme index
        u24le(3);
        for (i32 v : {0, 0, 100, 50, 40, -10})
            u32le(static_cast<u32>(v));
        u8s({lineExtremes0, lineExtremes1});
        u24le(2);  // line 2 of two points, no extreme index
        for (i32 v : {40, -10, 130, -20})
            u32le(static_cast<u32>(v));

        u24le(3 ^ s);  // areas: area 1 of one line, no extreme index
        u24le(1);
        u32le(areaReference);
        u24le(area2Count);  // area 2 of two lines and a 2-byte extreme index
        u32le((1 << 8) | 2);
        u32le((2 << 8) | 2);
        u8s({area2Extremes0, area2Extremes1});

        u24le(2 ^ s);  // reference lists: list 1 = {area 1, line 1}
        u24le(listCount);
        u32le(listReferenceToArea);
        u32le(listReferenceToLine);

        u24le(2 ^ s);  // objects
        u16le(1651);
        u16le(3);
        u16le(102);  // name, text
        out.push_back(8);
        u32le(nameTextIndex);
        u16le(132);  // lower scale limit, integer
        out.push_back(4);
        u32le(5000);
        u16le(300);  // a double
        out.push_back(3);
        u32le(doubleIndex);
        u16le(1652);
        u16le(1 | 0x8000);  // one attribute; the top bit is kept, not counted
        u16le(400);         // bytes of the byte pool
        out.push_back(byteAttributeType);
        u32le(byteOffset);

        u24le(5 ^ s);  // features 1..4
        u32le(1);
        u32le(featureReference1);
        u32le(featureObject2);
        u32le(featureReference2);
        u32le(0);
        u32le(featureReference3);
        u32le(1);
        u32le(featureReference4);
        return out;
    }
};

}  // namespace mv::test
