/*
 * Reads the craftable items in file order and records the worth of each under its id. That order
 * matters, because an item may only be made from items that stand before it.
 */
#include "server/content/reading.h"

namespace tavo::server {

CraftableCatalogue ReadCraftables(const DataNode& file) {
    CraftableCatalogue catalogue;
    for (const DataNode& entry : file["craftables"].Items()) {
        entry.AllowOnly({"id", "name", "tier", "seconds", "resources", "components", "worth"});
        CraftableItem& item = *catalogue.Entries.emplace_back(std::make_shared<CraftableItem>());
        item.CraftableId = entry["id"].As<int>();
        item.Name = entry["name"].As<std::string>();
        item.Tier = ReadPositive(entry["tier"]);
        item.TimeToCraft = ReadPositive(entry["seconds"]);
        item.RequiredResources = ReadPerResource<int64_t>(entry, "resources");
        for (const DataNode& component : entry.Items("components")) {
            const int id = ReadKeyAsId(component);
            // An item's own worth is added after its components are read, so it can name neither
            // itself nor a later item, and recipes cannot form a circle.
            if (!catalogue.Worth.contains(id)) component.Fail("expected an item from further up");
            item.RequiredComponents.push_back(std::make_shared<CraftableRequirements>(id, ReadPositive(component)));
        }
        catalogue.Worth[item.CraftableId] = ReadPositive(entry["worth"]);
    }
    return catalogue;
}

}  // namespace tavo::server
