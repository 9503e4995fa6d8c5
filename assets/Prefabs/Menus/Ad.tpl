# The page of the advert screen: its screen's widgets come with it.
object Ad active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuAd
