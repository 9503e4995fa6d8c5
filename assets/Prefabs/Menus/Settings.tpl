# The settings page, with the world-detail toggles the launch sets.
object Settings active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuSettings IncludeBackdrop=true
    pedsToggle=@PedsToggle
    propsToggle=@PropsToggle
    vehiclesToggle=@VehiclesToggle
    shadowsToggle=@ShadowsToggle
  object PedsToggle
    component RectTransform
    component UiToggle
  object PropsToggle
    component RectTransform
    component UiToggle
  object VehiclesToggle
    component RectTransform
    component UiToggle
  object ShadowsToggle
    component RectTransform
    component UiToggle
