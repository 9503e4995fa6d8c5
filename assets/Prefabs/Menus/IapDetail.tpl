# The page of the crate-pack detail popup: its screen's widgets come with it.
object IapDetail active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuIapDetail
