# The page of the perk upsell: its screen's widgets come with it.
object PerksUpsell active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuEntryUpsell IncludeBackdrop=true
