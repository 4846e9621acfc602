/*
 * Joins the application's assets folder and a file name into a `jar:` address, unless the name
 * starts with a slash.
 */
#include "core/helpers/FileHelper.h"

#include "engine/runtime/Application.h"

namespace VantorFramework::Core::FileHelper {

std::string GetStreamingAssetsPath(const std::string& fileName) {
    if (fileName.starts_with('/')) return fileName;
    return "jar:file://" + Application::AssetsFolder().string() + "/!assets/" + fileName;
}

}  // namespace VantorFramework::Core::FileHelper
