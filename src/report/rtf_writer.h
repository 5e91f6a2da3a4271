// The report document as an RTF file for word processors: A4 pages with a running header and
// a numbered footer, one paragraph style per item kind, bordered tables, figures as pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "doc/document.h"

// Asked for every figure item with its figure number and its size in centimetres; returns one
// complete picture group ("{\pict...}"), or an empty string when there is no picture.
using TRtfPictureProvider = std::function<std::string(int figure, double widthCm, double heightCm)>;

// The whole file, lines joined and ended by CR LF; only ASCII characters besides what the
// logo and picture groups hold. title is markup and stands in the page header; logo is a
// complete picture group shown left of it, or empty. Without a provider (or when it returns
// an empty group) a figure shows its caption in square brackets.
std::string WriteRtf(const TDoc &doc, const std::string &title, const std::string &logo = "",
                     const TRtfPictureProvider &picture = nullptr);

// The RTF of one markup text: one group per run with \sub or \super, \b and a colour index.
// halfPoints is the size of the text around it, which a script inside a script needs.
std::string RtfRuns(std::string_view markup, int halfPoints = 20);
// Tab becomes "\tab ", backslash and braces are escaped, other control characters are dropped,
// every code unit above 127 becomes "\uN?" with N signed 16-bit.
std::string RtfEscape(std::u16string_view text);
// Colour-table index of a markup colour: red 4, green 3, blue 10; any other 0 (no colour).
int RtfColorIndex(int32_t color);

// Picture groups built from the bytes of a picture, for the provider and the logo.
// An enhanced metafile shown at widthCm × heightCm; empty when there are no bytes.
std::string RtfEmfPicture(std::string_view emf, double widthCm, double heightCm);
// A PNG image shown 0.75 cm high with its aspect ratio kept; its size is read from the
// image's header, and a file too short or with a zero or oversized side gives an empty text.
std::string RtfPngPicture(std::string_view png);
