/*
 * Takes a task's input through three loops run in turn: the geometry, the load counts, the load
 * tables. Each loop lets the views edit a copy of the data and shows the same dialog again, with
 * the focus on the field at fault, until the check passes or the user cancels. The counts that
 * pass decide which tables are asked for, so the steps cannot change places.
 */
#include "arch/arch_input.h"

#include "base/message_options.h"

bool RunGeometryDialog(TArchInputViews& views, TArchTask& task, bool editMode) {
  if (!editMode) task.Geometry.Clear();
  int focus = 1;
  for (;;) {
    TArchGeometryRecord typed = task.Geometry;
    if (views.GeometryDialog(typed, focus) == cmCancel) return false;
    // Stored before the check, so that a refused record comes up again as it was typed.
    task.Geometry = typed;
    const TCheckResult failure = CheckArchGeometry(task.Geometry, task.Values);
    if (!failure) return true;
    failure->Show();
    focus = failure->Field;
  }
}

bool RunLoadCountDialog(TArchInputViews& views, TArchTask& task, bool editMode,
                        bool& collectionsExist) {
  int focus = 1;
  for (;;) {
    // Run on every pass, because a return to the geometry may have changed the record it works
    // from.
    PrepareLoadCountRecord(task.Geometry, task.Values, task.Loads);
    TArchLoadRecord typed = task.Loads;
    const uint16_t command = views.LoadCountDialog(task.Geometry, typed, focus);
    if (command == cmCancel) return false;
    task.Loads = typed;
    if (command == cmYes) {
      // Back to the geometry: whatever it ends with, this dialog comes again for its options.
      ConvertLoadCountsUnchecked(task.Geometry, task.Loads, task.Values);
      // Taken after the conversion, so that a cancelled geometry dialog brings Values back as the
      // conversion left them.
      const TArchGeometryRecord geometry = task.Geometry;
      const TArchValues values = task.Values;
      if (!RunGeometryDialog(views, task, true)) {
        // "Отказ" keeps the geometry that passed its checks, not one refused on the way.
        task.Geometry = geometry;
        task.Values = values;
      }
      focus = 1;
      continue;
    }
    const TCheckResult failure = CheckArchLoadCounts(task.Geometry, task.Loads, task.Values);
    if (!failure) break;
    failure->Show();
    focus = failure->Field;
  }
  if (!editMode) task.RecreateCollections(collectionsExist);
  return true;
}

bool RunLoadTables(TArchInputViews& views, TArchTask& task) {
  for (int kind = 0; kind < kLoadKinds; ++kind) {
    const int count = task.Values.Counts[kind];
    if (count == 0) continue;
    task.EnsureLoadCount(kind, count);
    const int pages = LoadTablePageCount(count);
    int page = 0;
    int focus = 1;
    std::vector<std::string> retyped;  // the fields of a page refused by its check
    while (page < pages) {
      const TLoadTablePage p = LoadTablePageOf(kind, count, page);
      // Texts refused by the check win over the stored values, which do not hold them.
      std::vector<std::string> fields =
          retyped.empty() ? LoadTablePageTexts(task, p) : std::move(retyped);
      retyped.clear();
      const bool save = kind == task.Values.LastLoadKind && page == pages - 1;
      // The way back is offered from a kind's second page on, so it stays within that kind and
      // page does not fall below 0.
      const uint16_t command = views.LoadTablePage(p, fields, focus, save, page > 0);
      if (command == cmCancel) return false;
      if (command == cmMatrixBack) {
        // Stored unchecked, so half-filled pages can be left; the way forward leads through this
        // page's check again.
        StoreLoadTablePage(task, p, LoadTablePageUnchecked(p, fields));
        --page;
        focus = 1;
        continue;
      }
      std::vector<Real> values;
      if (const TCheckResult failure = CheckLoadTablePage(p, fields, values)) {
        // The page comes again as it was typed, the focus on the field at fault.
        failure->Show();
        focus = failure->Field;
        retyped = std::move(fields);
        continue;
      }
      StoreLoadTablePage(task, p, values);
      ++page;
      focus = 1;
    }
  }
  return true;
}

bool EnterArchTask(TArchInputViews& views, TArchTask& task, bool editMode, bool& collectionsExist) {
  return RunGeometryDialog(views, task, editMode) &&
         RunLoadCountDialog(views, task, editMode, collectionsExist) && RunLoadTables(views, task);
}
