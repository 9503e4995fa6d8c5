# A crate display of the crate screens; the model comes with the crate screens.
object CrateCommon
  component CMenuCrateObject
