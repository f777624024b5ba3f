/*
 * Holds the type tags as plain strings and sorts file extensions into texts, pictures and sounds.
 * AssetLoader uses these tests to find the loader that fits an address.
 */
#pragma once

#include <QStringList>

namespace oru::exercise {

/// The type tags by which the asset preloader chooses its worker.
struct AssetType {
    static constexpr auto TXT = "txt";
    static constexpr auto JS = "js";
    static constexpr auto HTML = "html";
    static constexpr auto HTM = "htm";
    static constexpr auto PHP = "php";
    static constexpr auto ASP = "asp";
    static constexpr auto ASPX = "aspx";
    static constexpr auto JSP = "jsp";
    static constexpr auto CFM = "cfm";
    static constexpr auto CFG = "cfg";
    static constexpr auto JSON = "json";
    static constexpr auto XML = "xml";
    static constexpr auto JPG = "jpg";
    static constexpr auto JPEG = "jpeg";
    static constexpr auto PNG = "png";
    static constexpr auto GIF = "gif";
    static constexpr auto SVG = "svg";
    static constexpr auto MP3 = "mp3";
    static constexpr auto PAK = "pak";
    static constexpr auto BINARY = "binary";
    static constexpr auto SKELETON_PAK = "skeleton_pak";
    static constexpr auto PEX = "pex";
    static constexpr auto TEXTURE_GROUP_PX = "xml|png";
    static constexpr auto PARTICLE_GROUP_PP = "pex|png";
    static constexpr auto TYPE_EMBED_PAK = "embedpak";
    static constexpr auto PAK_BINARY_STRING = "PAK_BINARY_STRING";

    // The whole extension must match, without its dot and in any case: "HTML" passes, ".html" does
    // not. JSON is not listed, so AssetLoader finds no loader by that extension; XML is listed,
    // but AssetLoader leaves it out.
    static bool isTextFile(const QString& extension)
    {
        return QStringList{TXT, JS, HTML, HTM, PHP, ASP, ASPX, JSP, CFM, CFG, XML}.contains(extension.toLower());
    }
    static bool isImageFile(const QString& extension)
    {
        return QStringList{JPG, JPEG, PNG, GIF, SVG}.contains(extension.toLower());
    }
    // Only the argument is lowered, so the tag itself has to stay in lower case.
    static bool isSoundFile(const QString& extension) { return extension.toLower() == MP3; }
};

}
