# A crate display of the crate screens; the model comes with the crate screens.
object CratePackCommon
  component CMenuCrateObject
